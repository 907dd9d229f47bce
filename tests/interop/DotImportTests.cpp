// Reading DOT graphs: the blocks each node shape becomes, edges with their heads, colours,
// pens and labels, clusters as groups with a frame behind, positions from the file or the
// layout, errors with their line and nothing on the terminal, and the limits.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QCoreApplication>
#include <QDirIterator>
#include <QTranslator>
#include <cstdio>

#include "TextImportFixture.h"
#include "blocks/umlclass/UmlBaseClassBlock.h"
#include "blocks/umlclass/UmlMembers.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/GroupBlock.h"
#include "diagram/model/GroupMemberList.h"
#include "interop/Inflate.h"
#include "interop/text/DotDocument.h"
#include "interop/text/DotReaderTables.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

namespace tarnwick::test {
namespace {

using interop::EImportError;

struct DotImport : TTextImportFixture, testing::Test {
  int ZOrder(TDiagramControl* AControl) const {
    for (int i = 0; i < Diagram->DControlCount(); ++i)
      if (Diagram->GetDControls(i) == AControl) return i;
    return -1;
  }
  // The message of the error importing AText raises; empty when it imports.
  QString ErrorOf(const QByteArray& AText) {
    try {
      ImportDot(AText);
    } catch (const EImportError& e) {
      return e.Message();
    }
    return QString();
  }
};

// ---- node shapes ----

struct ShapeCase {
  const char* Shape;
  const char* ClassName;
  TBlockShape BlockShape;
};

class DotShapes : public DotImport, public testing::WithParamInterface<ShapeCase> {};

TEST_P(DotShapes, EachShapeBecomesItsBuiltInBlock) {
  const ShapeCase& c = GetParam();
  ImportDot(QByteArray("digraph { n [shape=") + c.Shape + ", label=\"N\"] }");
  TCustomDiagramBlock* b = Block(QStringLiteral("N"));
  ASSERT_NE(b, nullptr) << c.Shape;
  EXPECT_EQ(b->ClassName(), QLatin1String(c.ClassName)) << c.Shape;
  if (QLatin1String(c.ClassName) == QLatin1String("TDiagramBlock")) {
    EXPECT_EQ(b->GetShape(), c.BlockShape) << c.Shape;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DotShapes,
    testing::Values(ShapeCase{"box", "TDiagramBlock", bsRectangle}, ShapeCase{"rect", "TDiagramBlock", bsRectangle},
                    ShapeCase{"ellipse", "TDiagramBlock", bsEllipse}, ShapeCase{"oval", "TDiagramBlock", bsEllipse},
                    ShapeCase{"circle", "TDiagramBlock", bsEllipse}, ShapeCase{"diamond", "TDiagramBlock", bsDiamond},
                    ShapeCase{"parallelogram", "TFlowDataBlock", bsRectangle},
                    ShapeCase{"hexagon", "TPolygonBlock", bsRectangle},
                    ShapeCase{"cylinder", "TDatabaseBlock", bsRectangle},
                    ShapeCase{"note", "TUMLNoteBlock", bsRectangle}, ShapeCase{"folder", "TUMLPackageBlock", bsRectangle},
                    ShapeCase{"component", "TUMLComponentBlock", bsRectangle},
                    ShapeCase{"plaintext", "TTextBlock", bsRectangle}));

TEST_F(DotImport, NodesWithoutAShapeAreEllipsesAndRoundedBoxesRoundTheirCorners) {
  ImportDot("digraph { a; b [shape=box, style=rounded] }");
  EXPECT_EQ(Block(QStringLiteral("a"))->GetShape(), bsEllipse);
  EXPECT_EQ(Block(QStringLiteral("b"))->GetShape(), bsRoundRect);
}

TEST_F(DotImport, AnUnknownShapeIsARectangleAndReported) {
  const interop::TImportReport report = ImportDot("digraph { a [shape=star] }");
  EXPECT_EQ(Block(QStringLiteral("a"))->GetShape(), bsRectangle);
  EXPECT_EQ(report.Count(QStringLiteral("node shapes drawn as rectangles")), 1);
}

// A translator that marks every report text it is asked for, to show where translation applies.
class TMarkingTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* AContext, const char* AText, const char*, int) const override {
    return qstrcmp(AContext, "TImportReport") == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(AText)) : QString();
  }
};

TEST_F(DotImport, TheReportIsInTheUsersLanguageButCountsByItsEnglishKind) {
  const interop::TImportReport report = ImportDot("digraph { a [shape=star]; b [shape=star]; c [shape=wibble] }");
  // Translated when the lines are written, so a language chosen after the import still applies.
  TMarkingTranslator translator;
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  const QStringList lines = report.Lines(), summary = report.Summary();
  QCoreApplication::removeTranslator(&translator);
  EXPECT_EQ(lines, QStringList{QStringLiteral("3 <node shapes drawn as rectangles> (star, wibble)")});
  EXPECT_EQ(summary, QStringList{QStringLiteral("3 <node shapes drawn as rectangles>")});
  EXPECT_EQ(report.Lines(), QStringList{QStringLiteral("3 node shapes drawn as rectangles (star, wibble)")});
  EXPECT_EQ(report.Count(QStringLiteral("node shapes drawn as rectangles")), 3);
}

TEST_F(DotImport, ARecordIsAClassBoxWithOneCellPerField) {
  ImportDot("digraph { r [shape=record, label=\"{Account|<f1> owner\\lbalance\\l|deposit()}\"] }");
  auto* box = dynamic_cast<TUMLBaseClassBlock*>(Diagram->GetBlocks(0));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetItemName(), QStringLiteral("Account"));
  ASSERT_EQ(box->GetAttributes()->Count(), 3);
  EXPECT_EQ(box->GetAttributes()->GetItem(0)->GetName(), QStringLiteral("owner"));
  EXPECT_EQ(box->GetAttributes()->GetItem(1)->GetName(), QStringLiteral("balance"));
  EXPECT_EQ(box->GetAttributes()->GetItem(2)->GetName(), QStringLiteral("deposit()"));
}

// ---- labels, colours, pens, fonts ----

TEST_F(DotImport, LabelsResolveEscapesAndHtmlLabelsLoseTheirTags) {
  ImportDot("digraph G { a [label=\"\\N in \\G\\nsecond\"]; b [label=<<b>bold</b> &amp; <i>more</i>>] }");
  EXPECT_NE(Block(QStringLiteral("a in G\nsecond")), nullptr);
  EXPECT_NE(Block(QStringLiteral("bold & more")), nullptr);
}

TEST_F(DotImport, ColoursPensAndFontsCarryOver) {
  ImportDot("digraph { a [style=\"filled,dashed\", fillcolor=lightblue2, color=\"#ff8000\", penwidth=3, "
            "fontname=\"Helvetica-Bold\", fontsize=18, fontcolor=red] ; b [style=filled, color=navy] ; c }");
  TCustomDiagramBlock* a = Block(QStringLiteral("a"));
  EXPECT_EQ(a->GetColor(), TColor(0xEEDFB2));  // X11 lightblue2 is (178, 223, 238)
  EXPECT_FALSE(a->GetTransparent());
  EXPECT_EQ(a->GetPen()->GetColor(), TColor(0x0080FF));
  EXPECT_EQ(a->GetPen()->GetWidth(), 3);
  EXPECT_EQ(a->GetPen()->GetStyle(), psDash);
  EXPECT_EQ(a->GetFont()->GetName(), QStringLiteral("Helvetica"));
  EXPECT_TRUE(a->GetFont()->GetStyle().Contains(fsBold));
  EXPECT_EQ(a->GetFont()->GetHeight(), -24);  // 18 points at 96 pixels an inch
  EXPECT_EQ(a->GetFont()->GetColor(), TColor(0x0000FF));
  // Filled with no fill colour: the outline colour fills it.
  EXPECT_EQ(Block(QStringLiteral("b"))->GetColor(), TColor(0x800000));
  // Not filled: the paper shows through.
  EXPECT_TRUE(Block(QStringLiteral("c"))->GetTransparent());
}

TEST_F(DotImport, StyleWordsSplitOutsideTheirParentheses) {
  ImportDot("digraph { a [style=\"setlinewidth( 4 ) dotted,filled\", fillcolor=\"0.0 1.0 1.0\"] }");
  TCustomDiagramBlock* a = Block(QStringLiteral("a"));
  EXPECT_EQ(a->GetPen()->GetWidth(), 4);
  EXPECT_EQ(a->GetPen()->GetStyle(), psDot);
  EXPECT_EQ(a->GetColor(), TColor(0x0000FF));  // HSV red
}

TEST_F(DotImport, AnUnknownColourIsReportedAndLeftOut) {
  const interop::TImportReport report = ImportDot("digraph { a [color=notacolour] }");
  EXPECT_EQ(report.Count(QStringLiteral("unknown colours left out")), 1);
}

// ---- edges ----

TEST_F(DotImport, EdgesAreAnchoredLinesWithTheirLabelsAndPens) {
  ImportDot("digraph { a -> b [label=\"go\", color=blue, style=dotted, penwidth=2] }");
  TCustomDiagramLine* line = LineBetween(QStringLiteral("a"), QStringLiteral("b"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->DefaultTextCell()->GetText(), QStringLiteral("go"));
  EXPECT_EQ(line->GetPen()->GetColor(), TColor(0xFF0000));
  EXPECT_EQ(line->GetPen()->GetStyle(), psDot);
  EXPECT_EQ(line->GetPen()->GetWidth(), 2);
}

struct ArrowCase {
  const char* Attributes;
  TArrowShape Source, Target;
  bool TargetFilled;
};

class DotArrows : public DotImport, public testing::WithParamInterface<ArrowCase> {};

TEST_P(DotArrows, HeadsFollowDirAndTheArrowNames) {
  const ArrowCase& c = GetParam();
  ImportDot(QByteArray("digraph { a -> b [") + c.Attributes + "] }");
  TCustomDiagramLine* line = LineBetween(QStringLiteral("a"), QStringLiteral("b"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetSourceArrow()->GetShape(), c.Source) << c.Attributes;
  EXPECT_EQ(line->GetTargetArrow()->GetShape(), c.Target) << c.Attributes;
  if (c.Target != asNone) {
    EXPECT_EQ(line->GetTargetArrow()->GetBrush()->GetColor() != clWhite, c.TargetFilled) << c.Attributes;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, DotArrows,
    testing::Values(ArrowCase{"", asNone, asSolidArrow, true}, ArrowCase{"dir=none", asNone, asNone, true},
                    ArrowCase{"dir=back", asSolidArrow, asNone, true},
                    ArrowCase{"dir=both, arrowtail=diamond", asDiamond, asSolidArrow, true},
                    ArrowCase{"arrowhead=onormal", asNone, asSolidArrow, false},
                    ArrowCase{"arrowhead=empty", asNone, asSolidArrow, false},
                    ArrowCase{"arrowhead=vee", asNone, asLineArrow, true},
                    ArrowCase{"arrowhead=odiamond", asNone, asDiamond, false},
                    ArrowCase{"arrowhead=box", asNone, asRectangle, true},
                    ArrowCase{"arrowhead=dot", asNone, asEllipse, true},
                    ArrowCase{"arrowhead=odot", asNone, asEllipse, false}));

TEST_F(DotImport, UndirectedGraphsHaveNoHeadsAndLoopsGoRoundTheirBlock) {
  ImportDot("graph { a -- b; a -- a }");
  TCustomDiagramLine* line = LineBetween(QStringLiteral("a"), QStringLiteral("b"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetTargetArrow()->GetShape(), asNone);
  TCustomDiagramLine* loop = LineBetween(QStringLiteral("a"), QStringLiteral("a"));
  ASSERT_NE(loop, nullptr);
  EXPECT_GT(loop->GetPoints().size(), 2u);
}

TEST_F(DotImport, InvisibleNodesAndEdgesAreHidden) {
  ImportDot("digraph { a [style=invis]; a -> b [style=invis] }");
  EXPECT_FALSE(Block(QStringLiteral("a"))->GetVisible());
  EXPECT_FALSE(LineBetween(QStringLiteral("a"), QStringLiteral("b"))->GetVisible());
}

// ---- clusters ----

TEST_F(DotImport, ClustersBecomeGroupsWithAFrameBehindTheirNodes) {
  ImportDot("digraph { subgraph cluster_outer { label=Outer; bgcolor=lightyellow; a; "
            "subgraph cluster_inner { label=Inner; b } } c; a -> b -> c; subgraph plain { d } }");
  TCustomDiagramBlock* outer = Block(QStringLiteral("Outer"));
  TCustomDiagramBlock* inner = Block(QStringLiteral("Inner"));
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(outer->GetColor(), TColor(0xE0FFFF));
  // Behind what it frames, and around it.
  EXPECT_LT(ZOrder(outer), ZOrder(Block(QStringLiteral("a"))));
  for (const char* member : {"a", "b"}) {
    const TSquare r = Block(QLatin1String(member))->GetBoundsRect(), o = outer->GetBoundsRect();
    EXPECT_TRUE(r.Left >= o.Left && r.Right <= o.Right && r.Top >= o.Top && r.Bottom <= o.Bottom) << member;
  }
  // The inner group is a member of the outer one; c and d belong to none.
  TDiagramControl* innerGroup = Block(QStringLiteral("b"))->GetGroupBlock();
  ASSERT_NE(innerGroup, nullptr);
  EXPECT_EQ(inner->GetGroupBlock(), innerGroup);
  ASSERT_NE(innerGroup->GetGroupBlock(), nullptr);
  EXPECT_EQ(Block(QStringLiteral("a"))->GetGroupBlock(), innerGroup->GetGroupBlock());
  EXPECT_EQ(Block(QStringLiteral("c"))->GetGroupBlock(), nullptr);
  EXPECT_EQ(Block(QStringLiteral("d"))->GetGroupBlock(), nullptr);
}

// ---- positions ----

TEST_F(DotImport, PositionsInTheFileArePointsWithYUp) {
  ImportDot("digraph { a [pos=\"100,200\", width=1, height=0.5]; b [pos=\"250,50!\", width=1, height=0.5] }");
  const TSquare a = Block(QStringLiteral("a"))->GetBoundsRect(), b = Block(QStringLiteral("b"))->GetBoundsRect();
  const double unit = 96.0 / 72.0;
  EXPECT_NEAR(a.Right - a.Left, 72 * unit, 0.5);
  EXPECT_NEAR(a.Bottom - a.Top, 36 * unit, 0.5);
  EXPECT_NEAR((b.Left + b.Right) / 2 - (a.Left + a.Right) / 2, 150 * unit, 0.5);
  // b is lower on the page: its y is smaller.
  EXPECT_NEAR((b.Top + b.Bottom) / 2 - (a.Top + a.Bottom) / 2, 150 * unit, 0.5);
}

TEST_F(DotImport, WithoutPositionsTheLayoutRanksAlongRankdir) {
  ImportDot("digraph { a -> b }");
  EXPECT_GT(Block(QStringLiteral("b"))->GetTop(), Block(QStringLiteral("a"))->GetBottom());
  ImportDot("digraph { rankdir=LR; a -> b }");
  EXPECT_GT(Block(QStringLiteral("b"))->GetLeft(), Block(QStringLiteral("a"))->GetRight());
}

TEST_F(DotImport, SomePositionsButNotAllLayTheWholeGraphOutAndSaySo) {
  const interop::TImportReport report = ImportDot("digraph { a [pos=\"0,0\"]; a -> b }");
  EXPECT_EQ(report.Count(QStringLiteral("graphs laid out anew because not every node has a position")), 1);
  EXPECT_GT(Block(QStringLiteral("b"))->GetTop(), Block(QStringLiteral("a"))->GetBottom());
}

// ---- errors and limits ----

TEST_F(DotImport, ASyntaxErrorNamesItsLinePrintsNothingAndLeavesTheDiagram) {
  ImportDot("digraph { kept }");
  const QByteArray before = Saved();
  // Standard error goes to a file while the parser runs.
  std::fflush(stderr);
  const int saved = dup(2);
  FILE* capture = std::tmpfile();
  dup2(fileno(capture), 2);
  const QString error = ErrorOf("digraph {\n  a -> b\n  c -> ;\n}\n");
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::fseek(capture, 0, SEEK_END);
  EXPECT_EQ(std::ftell(capture), 0);
  std::fclose(capture);
  EXPECT_TRUE(error.contains(QStringLiteral("line 3")) && error.contains(QStringLiteral("syntax error")))
      << error.toStdString();
  EXPECT_EQ(Saved(), before);
  // The parser is ready for the next file.
  ImportDot("digraph { fine }");
  EXPECT_NE(Block(QStringLiteral("fine")), nullptr);
}

TEST_F(DotImport, FilesThatAreNoGraphsAreRefusedWithAReason) {
  EXPECT_FALSE(ErrorOf("").isEmpty());
  EXPECT_FALSE(ErrorOf("digraph { a -> ").isEmpty());
  EXPECT_TRUE(ErrorOf(QByteArray("digraph { a }\0 b", 16)).contains(QStringLiteral("zero byte")));
}

TEST_F(DotImport, GraphsBeyondTheLimitsAreRefusedBeforeTheyAreBuilt) {
  // Two subgraphs of 1,000 nodes joined by one operator stand for a million edges.
  QByteArray fan = "digraph { {";
  for (int i = 0; i < 1000; ++i) fan += " a" + QByteArray::number(i);
  fan += " } -> {";
  for (int i = 0; i < 1000; ++i) fan += " b" + QByteArray::number(i);
  fan += " } }";
  EXPECT_GE(interop::text::EstimateDotSize(fan).Edges, 1000000);
  EXPECT_TRUE(ErrorOf(fan).contains(QStringLiteral("too large"))) << ErrorOf(fan).toStdString();
  // Too many nodes for the layout, with no positions to go by.
  QByteArray many = "digraph {";
  for (int i = 0; i < interop::text::kMaxDotLayoutNodes + 1; ++i) many += " n" + QByteArray::number(i) + ";";
  many += " }";
  EXPECT_TRUE(ErrorOf(many).contains(QStringLiteral("without positions"))) << ErrorOf(many).toStdString();
}

TEST_F(DotImport, TheEstimateCountsChainsAndIgnoresAttributes) {
  const auto e = interop::text::EstimateDotSize("digraph { a -> {b c} -> d [label=\"x -> y\"]; e [shape=box] }");
  EXPECT_EQ(e.Edges, 4);
  EXPECT_EQ(e.NodeReferences, 5);  // a, b, c, d and e; nothing from the attribute lists
}

TEST_F(DotImport, ConfidenceTellsDotFromMermaidAndOtherText) {
  const interop::TFileFormat& dot = Format("DOT");
  EXPECT_GE(dot.Reader->Confidence("/* c */ strict digraph \"G\" { a }", QString()), 80);
  EXPECT_GE(dot.Reader->Confidence("graph{a}", QString()), 80);
  EXPECT_EQ(dot.Reader->Confidence("graph TD\n  A-->B\n", QString()), 0);
  EXPECT_EQ(dot.Reader->Confidence("id,label\n", QString()), 0);
  // A file named as a graph still reaches this reader to hear what is wrong with it.
  EXPECT_GT(dot.Reader->Confidence("oops", QStringLiteral("x.gv")), 0);
}

// ---- the graph library's own examples ----

TEST_F(DotImport, EveryExampleGraphOfTheGraphvizDocumentationImports) {
  const QString root = QStringLiteral("/usr/share/doc/graphviz/examples/graphs");
  ASSERT_TRUE(QDir(root).exists()) << "graphviz-doc is not installed (scripts/setup installs it)";
  int count = 0;
  for (QDirIterator it(root, {QStringLiteral("*.gv"), QStringLiteral("*.gv.gz")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray bytes = f.readAll();
    if (path.endsWith(QLatin1String(".gz"))) bytes = interop::Inflate(bytes, interop::dwGzip, 64 << 20);
    try {
      ImportDot(bytes);
    } catch (const Exception& e) {
      ADD_FAILURE() << path.toStdString() << ": " << e.Message().toStdString();
      continue;
    }
    EXPECT_GT(Diagram->BlockCount(), 0) << path.toStdString();
    ++count;
  }
  EXPECT_GE(count, 50);
}

}  // namespace
}  // namespace tarnwick::test
