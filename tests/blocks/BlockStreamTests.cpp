// What the block sets write into a document, as other readers of these classes read it:
// no Shape where the class draws its own outline, every shaft value that is not 0, the
// electric text band placed by the alignment read, and the exception's own name property.
// Each class comes back from its text unchanged, and files written by earlier builds
// still read.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "../diagram/DocumentText.h"
#include "BlockSetFixture.h"
#include "UmlClassFixture.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace tarnwick::test {
void PrintTo(const TBlockSetClass& C, std::ostream* os) { *os << C.Id; }
}  // namespace tarnwick::test

namespace {

// The text of a document holding one block of class AId named "B1".
QString OneBlockText(const QString& AId) {
  TDocumentFixture f;
  const TRegDControl* entry = RegisteredDControls().FindByID(AId);
  if (!entry) return {};
  auto* b = dynamic_cast<TDiagramControl*>(entry->GetDControlClass()->CreateInstance(f.Form));
  if (!b) return {};
  b->SetName("B1");
  b->SetDiagram(f.Diagram);
  return SaveText(f.Diagram);
}

// The lines of the object B1 itself, without its nested objects' sub-properties.
bool WritesProperty(const QString& AText, const QString& AProperty) {
  return AText.contains(QRegularExpression("\\n    " + AProperty + " = "));
}

class ClassDrawnOutline : public ::testing::TestWithParam<TBlockSetClass> {};

TEST_P(ClassDrawnOutline, WritesNoShapeAndComesBackUnchanged) {
  const QString text = OneBlockText(GetParam().Id);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_FALSE(WritesProperty(text, "Shape")) << text.toStdString();
  TDocumentFixture other;
  LoadText(other.Diagram, text);
  ASSERT_EQ(other.Diagram->BlockCount(), 1);
  auto* read = dynamic_cast<TCustomDiagramBlock*>(other.Diagram->GetBlocks(0));
  ASSERT_NE(read, nullptr);
  TDocumentFixture fresh;
  const TRegDControl* entry = RegisteredDControls().FindByID(GetParam().Id);
  auto* made = dynamic_cast<TCustomDiagramBlock*>(entry->GetDControlClass()->CreateInstance(fresh.Form));
  EXPECT_EQ(read->GetShape(), made->GetShape()) << "the class's own shape";
  const QString again = SaveText(other.Diagram);
  EXPECT_EQ(again, text) << FirstDifference(again, text).toStdString();
}

std::vector<TBlockSetClass> DrawnOutlineClasses() {
  std::vector<TBlockSetClass> classes;
  for (const TBlockSetClass& c : BlockSetClasses())
    if (QString(c.Category) != "Arrows") classes.push_back(c);
  return classes;
}

INSTANTIATE_TEST_SUITE_P(BlockSets, ClassDrawnOutline, ::testing::ValuesIn(DrawnOutlineClasses()),
                         [](const auto& I) { return std::string(I.param.Id); });

TEST(ClassDrawnOutline, AShapeWrittenByAnEarlierBuildStillReads) {
  QString text = OneBlockText("TDFDProcessBlock");
  text.replace("object B1: TDFDProcessBlock\r\n", "object B1: TDFDProcessBlock\r\n    Shape = bsSquareRound\r\n");
  ASSERT_TRUE(text.contains("Shape = bsSquareRound"));
  TDocumentFixture f;
  LoadText(f.Diagram, text);
  ASSERT_EQ(f.Diagram->BlockCount(), 1);
  EXPECT_EQ(dynamic_cast<TCustomDiagramBlock*>(f.Diagram->GetBlocks(0))->GetShape(), bsSquareRound);
}

// ---- Arrows ----

class ArrowStream : public ::testing::TestWithParam<TBlockSetClass> {};

TEST_P(ArrowStream, WritesEveryShaftValueThatIsNotZeroAndComesBackUnchanged) {
  const QString text = OneBlockText(GetParam().Id);
  TDocumentFixture f;
  LoadText(f.Diagram, text);
  auto* a = dynamic_cast<TCustomArrowBlock*>(f.Diagram->GetBlocks(0));
  ASSERT_NE(a, nullptr);
  const std::pair<const char*, double> values[] = {
      {"ShaftLength", a->GetShaftLength()},       {"ShaftWidth", a->GetShaftWidth()},
      {"MaxShaftLength", a->GetMaxShaftLength()}, {"MinShaftLength", a->GetMinShaftLength()},
      {"MaxShaftWidth", a->GetMaxShaftWidth()},   {"MinShaftWidth", a->GetMinShaftWidth()}};
  for (const auto& [name, value] : values)
    EXPECT_EQ(WritesProperty(text, name), value != 0) << name << " = " << value << "\n" << text.toStdString();
  const QString again = SaveText(f.Diagram);
  EXPECT_EQ(again, text) << FirstDifference(again, text).toStdString();
}

std::vector<TBlockSetClass> ArrowClasses() {
  std::vector<TBlockSetClass> classes;
  for (const TBlockSetClass& c : BlockSetClasses())
    if (QString(c.Category) == "Arrows") classes.push_back(c);
  return classes;
}

INSTANTIATE_TEST_SUITE_P(BlockSets, ArrowStream, ::testing::ValuesIn(ArrowClasses()),
                         [](const auto& I) { return std::string(I.param.Id); });

// ---- Electric text band ----

TEST(ElectricStream, ReadingTheAlignmentPlacesTheCellLeftWhereTheClassOrTheOtherAlignmentPutIt) {
  // A document that says taLeftTop but holds the cell below the symbol, as another writer
  // leaves it.
  QString text = OneBlockText("TResistorBlock");
  ASSERT_TRUE(text.contains("TextAlign = taRightBottom"));
  text.replace("TextAlign = taRightBottom", "TextAlign = taLeftTop");
  TDocumentFixture f;
  LoadText(f.Diagram, text);
  auto* r = dynamic_cast<TElectricBlock*>(f.Diagram->GetBlocks(0));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetTextAlign(), taLeftTop);
  EXPECT_EQ(r->DefaultTextCell()->GetBoundsRect(), (TSquare{0, -40, 80, 0})) << "the band above the symbol";

  // A transistor's cell starts over its lower half, where neither alignment puts it.
  QString transistor = OneBlockText("TNPNTransistorBlock");
  transistor.replace("TextAlign = taRightBottom", "TextAlign = taLeftTop");
  TDocumentFixture g;
  LoadText(g.Diagram, transistor);
  auto* t = dynamic_cast<TElectricBlock*>(g.Diagram->GetBlocks(0));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->DefaultTextCell()->GetBoundsRect(), (TSquare{0, -80, 80, 0}));
}

// ---- UML exception ----

TEST(ExceptionStream, PublishesUMLExceptionNameAndStillReadsTheSignalNameOfEarlierBuilds) {
  TDocumentFixture f;
  auto* e = dynamic_cast<TUMLExceptionBlock*>(NewUmlById("TUMLExceptionBlock", f.Form));
  ASSERT_NE(e, nullptr);
  e->SetName("B1");
  e->SetItemName("Overflow");
  e->SetDiagram(f.Diagram);
  const QString text = SaveText(f.Diagram);
  EXPECT_TRUE(text.contains("UMLExceptionName = 'Overflow'")) << text.toStdString();
  EXPECT_FALSE(text.contains("UMLSignalName"));
  const TPropInfo* published = TUMLExceptionBlock::StaticClassInfo().FindProperty("UMLExceptionName");
  const TPropInfo* parameters = TUMLExceptionBlock::StaticClassInfo().FindProperty("Parameters");
  ASSERT_TRUE(published && parameters);
  EXPECT_LT(published, parameters) << "in the place the name has in the signal's table";

  for (const QString& name : {QString("UMLExceptionName"), QString("UMLSignalName")}) {
    QString other = text;
    other.replace("UMLExceptionName = 'Overflow'", name + " = 'Underflow'");
    TDocumentFixture g;
    LoadText(g.Diagram, other);
    auto* read = dynamic_cast<TUMLExceptionBlock*>(g.Diagram->GetBlocks(0));
    ASSERT_NE(read, nullptr) << name.toStdString();
    EXPECT_EQ(read->GetItemName(), "Underflow") << name.toStdString();
    EXPECT_TRUE(SaveText(g.Diagram).contains("UMLExceptionName = 'Underflow'")) << name.toStdString();
  }
  // The signal keeps its own name.
  EXPECT_NE(TUMLSignalBlock::StaticClassInfo().FindProperty("UMLSignalName"), nullptr);
  EXPECT_EQ(TUMLSignalBlock::StaticClassInfo().FindProperty("UMLExceptionName"), nullptr);
}

}  // namespace
