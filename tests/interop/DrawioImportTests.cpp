// Reading draw.io files: what each mapped feature becomes on the diagram, the same page
// from every container and from a compressed page, and a round trip through .dgr.
#include <gtest/gtest.h>

#include <cmath>

#include "InteropFixture.h"
#include "blocks/umlclass/UmlClassBlocks.h"
#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/GroupBlock.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/Layers.h"
#include "diagram/model/PolygonBlock.h"
#include "diagram/model/Shadow.h"
#include "platform/core/Stream.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Picture.h"

namespace tarnwick::test {
namespace {

struct DrawioImport : TInteropFixture, testing::Test {
  static void ExpectBounds(TCustomDiagramBlock* B, double L, double T, double W, double H) {
    ASSERT_NE(B, nullptr);
    EXPECT_NEAR(B->GetLeft(), L, 0.5);
    EXPECT_NEAR(B->GetTop(), T, 0.5);
    EXPECT_NEAR(B->GetWidth(), W, 0.5);
    EXPECT_NEAR(B->GetHeight(), H, 0.5);
  }
  static TCustomDiagramBlock* AnchorBlock(TLinkPoint* AEnd) {
    return AEnd && AEnd->GetAnchor() ? dynamic_cast<TCustomDiagramBlock*>(AEnd->GetAnchor()) : nullptr;
  }
  // Where on its block a line end is anchored, as fractions of the block's bounds.
  static TDot Relative(TLinkPoint* AEnd) {
    TCustomDiagramBlock* b = AnchorBlock(AEnd);
    const TDot p = AEnd->GetAnchorLink()->DiagramPoint();
    return {(p.X - b->GetLeft()) / b->GetWidth(), (p.Y - b->GetTop()) / b->GetHeight()};
  }
  int ZOrder(TDiagramControl* C) const {
    for (int i = 0; i < Diagram->DControlCount(); ++i)
      if (Diagram->GetDControls(i) == C) return i;
    return -1;
  }
  TCustomDiagramLine* LineAt(int AIndex) const { return dynamic_cast<TCustomDiagramLine*>(Diagram->GetLinks(AIndex)); }
};

TEST_F(DrawioImport, ShapesBecomeTheClosestBlocksWithTheirColoursTextAndPlace) {
  const interop::TImportReport report = Import(Sample("flowchart.drawio"));
  EXPECT_EQ(Diagram->BlockCount(), 4);
  EXPECT_EQ(Diagram->LinkCount(), 3);
  EXPECT_EQ(report.PageNames, QStringList{"Flow"});

  auto* start = Named<TCustomDiagramBlock>("Start");
  ExpectBounds(start, 100, 40, 120, 60);
  EXPECT_EQ(start->ClassName(), "TDiagramBlock");
  EXPECT_EQ(start->GetShape(), bsRoundRect);
  EXPECT_EQ(start->GetColor(), 0xFCE8DA);  // #dae8fc
  EXPECT_EQ(start->GetPen()->GetColor(), 0xBF8E6C);

  auto* ask = Named<TCustomDiagramBlock>("Ready?");
  ExpectBounds(ask, 100, 160, 120, 80);
  EXPECT_EQ(ask->ClassName(), "TFlowDecisionBlock");
  EXPECT_TRUE(ask->GetFont()->GetStyle().Contains(fsBold));
  EXPECT_EQ(ask->GetFont()->GetHeight(), -14);
  EXPECT_EQ(ask->GetFont()->GetColor(), 0x0000FF);

  // An HTML label keeps its line break; its bold word is plain, and the report says so.
  auto* done = Named<TCustomDiagramBlock>("Done\nand dusted");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->GetShape(), bsEllipse);
  EXPECT_EQ(done->GetPen()->GetWidth(), 3);
  EXPECT_EQ(done->GetPen()->GetStyle(), psDash);
  EXPECT_EQ(done->GetTransparency(), 40);
  EXPECT_EQ(done->DefaultTextCell()->GetAlignment(), taLeftJustify);
  EXPECT_EQ(done->DefaultTextCell()->GetVertAlign(), vaTop);
  EXPECT_EQ(report.Count("labels with mixed formatting reduced to plain text"), 1);

  auto* cloud = Named<TCustomDiagramBlock>("Idea");
  EXPECT_DOUBLE_EQ(cloud->GetAngle(), 30);
  EXPECT_EQ(report.Count("shapes drawn as rectangles"), 1);
  EXPECT_TRUE(report.Lines().contains("1 shape drawn as a rectangle (cloud)")) << report.Lines().join("; ").toStdString();
}

TEST_F(DrawioImport, ConnectorsBecomeLinesAnchoredWhereTheFileGluesThem) {
  Import(Sample("flowchart.drawio"));
  auto* start = Named<TCustomDiagramBlock>("Start");
  auto* ask = Named<TCustomDiagramBlock>("Ready?");
  auto* done = Named<TCustomDiagramBlock>("Done\nand dusted");

  // Orthogonal, from the bottom middle of Start to the top middle of Ready?.
  TCustomDiagramLine* down = LineAt(0);
  EXPECT_EQ(down->ClassName(), "TDiagramSideLine");
  EXPECT_EQ(AnchorBlock(down->GetSourceLinkPoint()), start);
  EXPECT_EQ(AnchorBlock(down->GetTargetLinkPoint()), ask);
  const TDot out = Relative(down->GetSourceLinkPoint()), in = Relative(down->GetTargetLinkPoint());
  EXPECT_NEAR(out.X, 0.5, 0.01);
  EXPECT_NEAR(out.Y, 1, 0.01);
  EXPECT_NEAR(in.X, 0.5, 0.01);
  EXPECT_NEAR(in.Y, 0, 0.01);

  // With waypoints: a poly line through them, glued at the sides facing them; its label,
  // colour and arrow heads (a hollow diamond at the start, an open arrow at the end).
  TCustomDiagramLine* yes = LineAt(1);
  EXPECT_EQ(yes->ClassName(), "TDiagramPolyLine");
  EXPECT_EQ(AnchorBlock(yes->GetSourceLinkPoint()), ask);
  EXPECT_EQ(AnchorBlock(yes->GetTargetLinkPoint()), done);
  ASSERT_EQ(yes->GetHandles()->Count(), 4);
  EXPECT_EQ(yes->GetHandles()->GetItems(1)->GetOrPoint(), (TDot{280, 200}));
  EXPECT_EQ(yes->GetHandles()->GetItems(2)->GetOrPoint(), (TDot{300, 180}));
  EXPECT_EQ(yes->GetHandles()->GetItems(0)->GetOrPoint(), (TDot{220, 200}));  // Ready?'s right corner
  EXPECT_EQ(yes->DefaultTextCell()->GetText(), "yes");
  EXPECT_EQ(yes->GetPen()->GetColor(), 0x00AA00);
  EXPECT_EQ(yes->GetSourceArrow()->GetShape(), asDiamond);
  EXPECT_EQ(yes->GetSourceArrow()->GetBrush()->GetColor() & 0xF0F0F0, 0xF0F0F0);  // white, or nearly
  EXPECT_EQ(yes->GetTargetArrow()->GetShape(), asLineArrow);

  // Curved, with a free end.
  TCustomDiagramLine* curve = LineAt(2);
  EXPECT_EQ(curve->ClassName(), "TDiagramBezier");
  EXPECT_NE(AnchorBlock(curve->GetSourceLinkPoint()), nullptr);
  EXPECT_EQ(curve->GetTargetLinkPoint()->GetAnchor(), nullptr);
  EXPECT_EQ(curve->GetHandles()->GetItems(curve->GetHandles()->Count() - 1)->GetOrPoint(), (TDot{560, 70}));
  EXPECT_EQ(curve->GetTargetArrow()->GetShape(), asSolidArrow);
}

TEST_F(DrawioImport, LayersGroupsContainersClassBoxesAndPictures) {
  const interop::TImportReport report = Import(Sample("features.drawio"));
  // Two layers, the second hidden and locked.
  TDiagramLayers* layers = Diagram->GetLayers();
  ASSERT_EQ(layers->Count(), 2);
  EXPECT_EQ(layers->GetItems(0)->GetLayerName(), "Shapes");
  EXPECT_EQ(layers->GetItems(1)->GetLayerName(), "Notes");
  EXPECT_FALSE(layers->GetItems(1)->GetVisible());
  EXPECT_FALSE(layers->GetItems(1)->GetEditable());
  auto* memo = Named<TCustomDiagramBlock>("Remember");
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->ClassName(), "TTextBlock");
  EXPECT_EQ(memo->GetLayerName(), "Notes");
  EXPECT_EQ(memo->GetFont()->GetHeight(), -20);
  EXPECT_TRUE(memo->GetFont()->GetStyle().Contains(fsItalic));
  EXPECT_TRUE(memo->GetFont()->GetStyle().Contains(fsUnderline));

  // The lane lies behind its content, which is placed by the lane's offset.
  auto* lane = Named<TCustomDiagramBlock>("Lane");
  auto* inLane = Named<TCustomDiagramBlock>("In lane");
  ExpectBounds(lane, 400, 300, 300, 200);
  ExpectBounds(inLane, 420, 350, 100, 60);
  EXPECT_LT(ZOrder(lane), ZOrder(inLane));
  EXPECT_EQ(inLane->ClassName(), "TFlowDocumentBlock");
  EXPECT_TRUE(inLane->GetGradient()->GetVisible());
  EXPECT_EQ(inLane->GetGradient()->GetEndColor(), 0xFF0000);
  EXPECT_TRUE(inLane->GetShadow()->GetVisible());

  // A group keeps its members, placed by its offset.
  auto* hex = Named<TCustomDiagramBlock>("Hex");
  auto* db = Named<TCustomDiagramBlock>("Db");
  ExpectBounds(hex, 40, 300, 80, 60);
  ExpectBounds(db, 160, 340, 80, 60);
  EXPECT_EQ(hex->ClassName(), "TPolygonBlock");
  EXPECT_EQ(static_cast<TPolygonBlock*>(hex)->GetPolygon()->Count(), 6);
  EXPECT_EQ(db->ClassName(), "TDatabaseBlock");
  ASSERT_NE(hex->GetGroupBlock(), nullptr);
  EXPECT_EQ(hex->GetGroupBlock(), db->GetGroupBlock());

  // The class box is one UML class block with its members; the actor is tied to it.
  TUMLClassBlock* account = nullptr;
  for (int i = 0; i < Diagram->BlockCount(); ++i)
    if (auto* c = dynamic_cast<TUMLClassBlock*>(Diagram->GetBlocks(i))) account = c;
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->GetItemName(), "Account");
  ASSERT_EQ(account->GetAttributes()->Count(), 1);
  EXPECT_EQ(account->GetAttributes()->GetItem(0)->GetName(), "balance");
  EXPECT_EQ(account->GetAttributes()->GetItem(0)->GetTypeName(), "int");
  EXPECT_EQ(account->GetAttributes()->GetItem(0)->GetVisibility(), uvPrivate);
  ASSERT_EQ(account->GetOperations()->Count(), 1);
  EXPECT_EQ(account->GetOperations()->GetItem(0)->GetName(), "deposit");
  EXPECT_EQ(account->GetOperations()->GetItem(0)->GetReturnType(), "void");
  EXPECT_EQ(account->GetOperations()->GetItem(0)->GetParameters()->Count(), 1);
  auto* actor = Named<TCustomDiagramBlock>("Customer");
  EXPECT_EQ(actor->ClassName(), "TUMLActorBlock");
  ASSERT_EQ(Diagram->LinkCount(), 1);
  EXPECT_EQ(AnchorBlock(LineAt(0)->GetSourceLinkPoint()), actor);
  EXPECT_EQ(AnchorBlock(LineAt(0)->GetTargetLinkPoint()), account);
  EXPECT_EQ(LineAt(0)->GetTargetArrow()->GetShape(), asNone);

  // The embedded picture is loaded.
  bool picture = false;
  for (int i = 0; i < Diagram->BlockCount(); ++i)
    if (auto* b = dynamic_cast<TCustomDiagramBlock*>(Diagram->GetBlocks(i)); b && !b->GetPicture()->GetEmpty())
      picture = b->GetPicture()->GetWidth() == 1;
  EXPECT_TRUE(picture);
  EXPECT_TRUE(report.IsEmpty()) << report.Lines().join("; ").toStdString();
}

// The text form of a document is what a reader compares: the same page read from any
// container, or from a compressed page, gives the same document.
QByteArray DocumentText(TdvDiagram* D) {
  TMemoryStream s;
  D->SaveToStream(s, true);
  return s.Bytes();
}

TEST_F(DrawioImport, EveryContainerAndACompressedPageGiveTheSameDocument) {
  Import(Sample("flowchart.drawio"));
  const QByteArray plain = DocumentText(Diagram);
  for (const char* name : {"flowchart.drawio.svg", "flowchart.drawio.png"}) {
    const interop::TImportReport r = Import(Sample(name));
    EXPECT_EQ(r.PageNames, QStringList{"Flow"}) << name;
    EXPECT_EQ(DocumentText(Diagram), plain) << name;
  }
  const interop::TImportReport packed = Import(Sample("pages-compressed.drawio"), 1);
  EXPECT_EQ(packed.PageNames, (QStringList{"First", "Second"}));
  EXPECT_EQ(packed.Page, 1);
  const QByteArray fromPacked = DocumentText(Diagram);
  Import(Sample("pages.drawio"), 1);
  EXPECT_EQ(DocumentText(Diagram), fromPacked);
  ASSERT_NE(Named("Left ü"), nullptr);
  ExpectBounds(Named<TCustomDiagramBlock>("Left ü"), 20.5, 30.25, 100, 50);
  EXPECT_EQ(Named("Left ü")->ClassName(), "TFlowTerminalBlock");
  EXPECT_EQ(Named("Right 100%")->ClassName(), "TFlowActionBlock");
  // The page names are there before any page is read.
  EXPECT_EQ(Drawio().Reader->PageNames(Sample("pages-compressed.drawio")), (QStringList{"First", "Second"}));
  EXPECT_EQ(Drawio().Reader->PageNames(Sample("flowchart.drawio.png")), QStringList{"Flow"});
  // The first page is the default.
  Import(Sample("pages-compressed.drawio"));
  EXPECT_NE(Named("Only on the first page"), nullptr);
  EXPECT_EQ(Diagram->DControlCount(), 1);
}

// What a user sees of each control, numbers to a thousandth: turned blocks leave the last
// digits of their lines' ends to the text form.
QStringList Summary(TdvDiagram* D) {
  QStringList lines;
  const auto dot = [](TDot P) { return QStringLiteral("(%1 %2)").arg(P.X, 0, 'f', 3).arg(P.Y, 0, 'f', 3); };
  for (int i = 0; i < D->DControlCount(); ++i) {
    TDiagramControl* c = D->GetDControls(i);
    QString s = QStringLiteral("%1 %2 angle %3 layer %4 visible %5 font %6/%7")
                    .arg(c->ClassName(), c->GetName())
                    .arg(c->GetAngle())
                    .arg(c->GetLayerName())
                    .arg(c->GetVisible())
                    .arg(c->GetFont()->GetHeight())
                    .arg(c->GetFont()->GetColor());
    for (int t = 0; t < c->GetTextCells()->Count(); ++t) s += " text " + c->GetTextCells()->GetItems(t)->GetText();
    if (auto* b = dynamic_cast<TCustomDiagramBlock*>(c))
      s += QStringLiteral(" bounds %1 %2 colour %3 pen %4 transparent %5")
               .arg(dot({b->GetLeft(), b->GetTop()}), dot({b->GetWidth(), b->GetHeight()}))
               .arg(b->GetColor())
               .arg(b->GetPen()->GetColor())
               .arg(b->GetTransparent());
    if (auto* l = dynamic_cast<TCustomDiagramLine*>(c)) {
      s += QStringLiteral(" pen %1 arrows %2/%3 brushes %4/%5")
               .arg(l->GetPen()->GetColor())
               .arg(l->GetSourceArrow()->GetShape())
               .arg(l->GetTargetArrow()->GetShape())
               .arg(l->GetSourceArrow()->GetBrush()->GetColor())
               .arg(l->GetTargetArrow()->GetBrush()->GetColor());
      for (int h = 0; h < l->GetHandles()->Count(); ++h) s += " " + dot(l->GetHandles()->GetItems(h)->GetOrPoint());
      for (TLinkPoint* end : {l->GetSourceLinkPoint(), l->GetTargetLinkPoint()})
        s += QStringLiteral(" end %1#%2").arg(end->GetAnchor() ? end->GetAnchor()->GetName() : "-").arg(end->GetAnchorIndex());
    }
    for (int p = 0; c->GetLinkPoints() && p < c->GetLinkPoints()->Count(); ++p)
      s += " lp " + dot(c->GetLinkPointPoint(c->GetLinkPoints()->GetItems(p)));
    lines.append(s);
  }
  for (int i = 0; i < D->GetLayers()->Count(); ++i) {
    const TDiagramLayer* l = D->GetLayers()->GetItems(i);
    lines.append(QStringLiteral("layer %1 %2 %3").arg(l->GetLayerName()).arg(l->GetVisible()).arg(l->GetEditable()));
  }
  return lines;
}

TEST_F(DrawioImport, SavedAndReopenedTheImportIsTheSameDocument) {
  for (const char* name : {"flowchart.drawio", "features.drawio", "pages.drawio"}) {
    Import(Sample(name));
    const QByteArray saved = DocumentText(Diagram);
    TInteropFixture other;
    TMemoryStream in(saved);
    other.Diagram->LoadFromStream(in, true);
    EXPECT_EQ(other.Diagram->DControlCount(), Diagram->DControlCount()) << name;
    EXPECT_EQ(Summary(other.Diagram), Summary(Diagram)) << name;
    for (int i = 0; i < Diagram->LinkCount(); ++i) {
      auto* a = LineAt(i);
      auto* b = dynamic_cast<TCustomDiagramLine*>(other.Diagram->GetLinks(i));
      for (auto [x, y] : {std::pair{a->GetSourceLinkPoint(), b->GetSourceLinkPoint()},
                          std::pair{a->GetTargetLinkPoint(), b->GetTargetLinkPoint()}}) {
        EXPECT_EQ(x->GetAnchor() ? x->GetAnchor()->GetName() : QString(),
                  y->GetAnchor() ? y->GetAnchor()->GetName() : QString())
            << name;
        EXPECT_EQ(x->GetAnchorIndex(), y->GetAnchorIndex()) << name;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick::test

namespace tarnwick::test {
namespace {

TEST_F(DrawioImport, NestedCellsArePlacedByTheirParentsAndGroupsNest) {
  const interop::TImportReport report = Import(Sample("nesting.drawio"));
  // A relative child sits at fractions of its parent's size.
  auto* port = Named<TCustomDiagramBlock>("P");
  ASSERT_NE(port, nullptr);
  EXPECT_NEAR(port->GetLeft(), 300, 0.5);
  EXPECT_NEAR(port->GetTop(), 150, 0.5);
  // A list whose rows are not class members stays a box with its rows, and says so.
  EXPECT_NE(Named("To do"), nullptr);
  ExpectBounds(Named<TCustomDiagramBlock>("Buy milk!"), 400, 126, 160, 26);
  EXPECT_EQ(report.Count("lists whose rows are not class members drawn as boxes with text rows"), 1);
  // Groups in groups, each placed by the offsets of all that hold it; the line's waypoint
  // too.
  auto* a = Named<TCustomDiagramBlock>("A");
  auto* b = Named<TCustomDiagramBlock>("B");
  ExpectBounds(a, 150, 350, 60, 40);
  ExpectBounds(b, 300, 450, 60, 40);
  ASSERT_NE(a->GetGroupBlock(), nullptr);
  ASSERT_NE(b->GetGroupBlock(), nullptr);
  EXPECT_NE(a->GetGroupBlock(), b->GetGroupBlock());
  EXPECT_EQ(a->GetGroupBlock()->GetGroupBlock(), b->GetGroupBlock());
  TCustomDiagramLine* ab = LineAt(0);
  EXPECT_EQ(ab->GetGroupBlock(), b->GetGroupBlock());
  ASSERT_EQ(ab->GetHandles()->Count(), 3);
  EXPECT_EQ(ab->GetHandles()->GetItems(1)->GetOrPoint(), (TDot{280, 370}));
  EXPECT_EQ(AnchorBlock(ab->GetSourceLinkPoint()), a);
  EXPECT_EQ(AnchorBlock(ab->GetTargetLinkPoint()), b);
  // A label placed on the edge is the line's text, in the label's own size; it is no block.
  EXPECT_EQ(ab->DefaultTextCell()->GetText(), "A to B");
  EXPECT_EQ(ab->GetFont()->GetHeight(), -9);
  EXPECT_EQ(Diagram->BlockCount(), 8);  // six shapes and the two groups
}

}  // namespace
}  // namespace tarnwick::test
