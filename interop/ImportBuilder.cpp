#include "interop/ImportBuilder.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "blocks/BlockSets.h"
#include "blocks/umlclass/UmlClassBlocks.h"
#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/lines/LineClasses.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/GroupBlock.h"
#include "diagram/model/GroupMemberList.h"
#include "diagram/model/Layers.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/PolygonBlock.h"
#include "diagram/model/Shadow.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Stream.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Picture.h"

namespace tarnwick::interop {

namespace {

// A link point this close to where the file glues a line is taken as that place.
constexpr double kSamePlace = 1.5;

double Distance(TDot A, TDot B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// P turned by AAngle degrees clockwise (y down) about C.
TDot Turn(TDot P, TDot C, double AAngle) {
  if (AAngle == 0) return P;
  const double a = AAngle * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
  const double x = P.X - C.X, y = P.Y - C.Y;
  return {C.X + x * c - y * s, C.Y + x * s + y * c};
}

// Where a ray from the centre of R towards ATowards leaves R.
TDot BoundaryTowards(const TSquare& R, TDot ATowards) {
  const TDot c = CentreOf(R);
  const double dx = ATowards.X - c.X, dy = ATowards.Y - c.Y;
  const double hw = (R.Right - R.Left) / 2, hh = (R.Bottom - R.Top) / 2;
  if ((dx == 0 && dy == 0) || (hw <= 0 && hh <= 0)) return c;
  const double tx = dx != 0 ? hw / std::abs(dx) : INFINITY, ty = dy != 0 ? hh / std::abs(dy) : INFINITY;
  const double t = std::min(tx, ty);
  return {c.X + dx * t, c.Y + dy * t};
}

TAnchorOrientation SideOf(TDot ARelative) {
  constexpr double kEdge = 0.01;
  if (ARelative.X <= kEdge) return aoLeft;
  if (ARelative.X >= 1 - kEdge) return aoRight;
  if (ARelative.Y <= kEdge) return aoUp;
  if (ARelative.Y >= 1 - kEdge) return aoDown;
  return aoNone;
}

void ApplyFont(TDiagramControl& AControl, const TImportText& AText) {
  AControl.SetDiagramFont(false);
  TFont* font = AControl.GetFont();
  if (AText.PixelHeight > 0) font->SetHeight(-AText.PixelHeight);
  if (!AText.FontFamily.isEmpty()) font->SetName(AText.FontFamily.section(QLatin1Char(','), 0, 0).trimmed());
  if (AText.Color) font->SetColor(*AText.Color);
  TFontStyles style;
  if (AText.Bold) style.Include(fsBold);
  if (AText.Italic) style.Include(fsItalic);
  if (AText.Underline) style.Include(fsUnderline);
  font->SetStyle(style);
}

void ApplyPen(TPen* APen, const TImportStyle& AStyle) {
  if (AStyle.Stroke) APen->SetColor(*AStyle.Stroke);
  APen->SetWidth(AStyle.StrokeWidth);
  APen->SetStyle(AStyle.NoStroke ? psClear : AStyle.Dash);
}

class TBuilder {
 public:
  TBuilder(TdvDiagram& ADiagram, const TImportDocument& ADocument, TImportReport& AReport, bool AAdding)
      : FDiagram(ADiagram), FDoc(ADocument), FReport(AReport), FAdding(AAdding) {}

  void Build() {
    if (!FAdding) {
      FDiagram.Clear(false);
      FDiagram.GetLayers()->Clear();
    }
    for (const TImportLayer& l : FAdding ? std::vector<TImportLayer>() : FDoc.Layers) {
      TDiagramLayer* layer = FDiagram.GetLayers()->Add(l.Name);
      layer->SetVisible(l.Visible);
      layer->SetEditable(!l.Locked);
      FLayers.push_back(layer);
    }
    FBlocks.assign(FDoc.Blocks.size(), nullptr);
    FLines.assign(FDoc.Lines.size(), nullptr);
    // Every control joins in the file's stacking order; lines are laid out once every block
    // they may be glued to stands where it belongs. A group paints its members where it
    // stands in that order, so it joins just before its lowest member: made after everything
    // it would cover what the file stacks above its members (a line across a filled frame).
    const std::vector<std::vector<int>> groupsAt = GroupsByFirstItem();
    FGroups.assign(FDoc.Groups.size(), nullptr);
    for (size_t k = 0; k < FDoc.Order.size(); ++k) {
      for (int g : groupsAt[k]) {
        FGroups[size_t(g)] = static_cast<TGroupBlock*>(Make(QStringLiteral("TGroupBlock")));
        FGroups[size_t(g)]->SetDiagram(&FDiagram);
      }
      const TImportItem& item = FDoc.Order[k];
      if (item.IsLine)
        FLines[size_t(item.Index)] = NewLine(FDoc.Lines[size_t(item.Index)]);
      else
        FBlocks[size_t(item.Index)] = NewBlock(FDoc.Blocks[size_t(item.Index)]);
    }
    for (size_t i = 0; i < FLines.size(); ++i)
      if (FLines[i]) PlaceLine(*FLines[i], FDoc.Lines[i]);
    MakeGroups();
  }

 private:
  // The control of that name already on the diagram; names compare without letter case.
  TDiagramControl* Existing(const QString& AName) {
    // Looked up by a table made once: a large document adds to thousands of them.
    if (FExisting.isEmpty())
      for (int i = 0; i < FDiagram.DControlCount(); ++i)
        FExisting.insert(FDiagram.GetDControls(i)->GetName().toCaseFolded(), FDiagram.GetDControls(i));
    return FExisting.value(AName.toCaseFolded());
  }

  TDiagramControl* Make(const QString& AClassName) {
    const TClassInfo* cls = GetClass(AClassName);
    TDiagramControl* control = cls ? FDiagram.CreateDControl(cls, QString()) : nullptr;
    if (!control) throw Exception(QStringLiteral("The block class %1 is not registered").arg(AClassName));
    return control;
  }

  void Join(TDiagramControl& AControl, int ALayer, bool AVisible) {
    AControl.SetDiagram(&FDiagram);
    if (ALayer >= 0 && ALayer < int(FLayers.size())) AControl.SetLayerObj(FLayers[size_t(ALayer)]);
    if (!AVisible) AControl.SetVisible(false);
  }

  TCustomDiagramBlock* NewBlock(const TImportBlock& B) {
    if (B.Existing) return dynamic_cast<TCustomDiagramBlock*>(Existing(B.Name));
    auto* block = dynamic_cast<TCustomDiagramBlock*>(Make(B.ClassName));
    if (!block) throw Exception(QStringLiteral("%1 is not a block class").arg(B.ClassName));
    if (!B.Name.isEmpty()) block->SetName(B.Name);
    if (auto* polygon = dynamic_cast<TCustomPolygonBlock*>(block); polygon && B.Polygon.size() >= 3) {
      // Drawn vertex by vertex, as the drawing tool does, in a box of the block's size.
      const double w = std::max(B.Bounds.Right - B.Bounds.Left, 1.0), h = std::max(B.Bounds.Bottom - B.Bounds.Top, 1.0);
      TControlDrawInfo info;
      for (size_t i = 0; i < B.Polygon.size(); ++i) {
        info.Action = i == 0 ? daStart : daStep;
        info.P1 = info.P2 = TDot{B.Bounds.Left + B.Polygon[i].X * w, B.Bounds.Top + B.Polygon[i].Y * h};
        polygon->UpdateDraw(info);
      }
      info.Action = daInserted;
      polygon->UpdateDraw(info);
    }
    if (B.ClassName == QLatin1String("TDiagramBlock")) block->SetShape(B.Shape);
    const TImportStyle& st = B.Style;
    ApplyPen(block->GetPen(), st);
    if (st.Fill) block->SetColor(*st.Fill);
    block->SetTransparent(st.NoFill || !B.Picture.isEmpty());
    if (st.Transparency > 0) block->SetTransparency(st.Transparency);
    if (st.GradientEnd && st.Fill) {
      TDiagramGradient* g = block->GetGradient();
      g->SetStartColor(*st.Fill);
      g->SetEndColor(*st.GradientEnd);
      g->SetDirection(st.GradientDirection);
      g->SetVisible(true);
    }
    if (st.Shadow) block->GetShadow()->SetVisible(true);
    if (B.FlipH) block->SetHorizontalFlip(true);
    if (B.FlipV) block->SetVerticalFlip(true);
    ApplyFont(*block, B.Text);
    if (auto* uml = dynamic_cast<TUMLBaseClassBlock*>(block))
      FillClass(*uml, B);
    else if (!B.Text.Text.isEmpty())
      FillText(*block, B.Text);
    if (!B.Picture.isEmpty()) LoadPicture(*block, B.Picture);
    // Blocks whose class places no link points get one in the middle of each side, as a
    // block drawn in the editor has them, measured in the block's original rectangle (a
    // polygon's is the box of its vertices in its own units, not 0..100).
    if (block->GetLinkPoints()->Count() == 0) {
      const TSquare o = block->GetOriginalRect();
      const double midX = (o.Left + o.Right) / 2, midY = (o.Top + o.Bottom) / 2;
      block->GetLinkPoints()->Add(midX, o.Top, aoUp);
      block->GetLinkPoints()->Add(o.Right, midY, aoRight);
      block->GetLinkPoints()->Add(midX, o.Bottom, aoDown);
      block->GetLinkPoints()->Add(o.Left, midY, aoLeft);
      FOwnPoints.insert(block);
    }
    Join(*block, B.Layer, B.Visible);
    // Placed after joining: a diagram that snaps new controls to its grid must not move
    // what the file places exactly.
    block->SetBoundsRect(B.Bounds);
    if (B.Angle != 0) block->SetAngle(B.Angle);
    // A class box sizes itself to its members, as it does whenever it is read back.
    if (auto* uml = dynamic_cast<TUMLBaseClassBlock*>(block)) uml->LayoutCells();
    return block;
  }

  void FillText(TDiagramControl& AControl, const TImportText& AText) {
    TTextCell* cell = AControl.DefaultTextCell();
    cell->SetText(AText.Text);
    cell->SetAlignment(AText.Align);
    cell->SetVertAlign(AText.VertAlign);
    cell->SetWordWrap(AText.WordWrap);
  }

  void FillClass(TUMLBaseClassBlock& AClass, const TImportBlock& B) {
    AClass.SetItemName(B.Text.Text);
    for (const TImportMember& m : B.Members) {
      const TUMLVisibility visibility = m.Visibility == QLatin1Char('-')   ? uvPrivate
                                        : m.Visibility == QLatin1Char('#') ? uvProtected
                                                                           : uvPublic;
      if (m.Visibility == QLatin1Char('~'))
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "package-visible member shown as public"),
                     QT_TRANSLATE_NOOP("TImportReport", "package-visible members shown as public"), m.Name);
      if (m.IsOperation) {
        TUMLOperation* op = AClass.GetOperations()->Add();
        op->SetName(m.Name);
        op->SetReturnType(m.Type);
        op->SetVisibility(visibility);
        if (!m.Parameters.isEmpty()) {
          for (const QString& p : m.Parameters.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            TUMLParameter* param = op->GetParameters()->Add();
            param->SetName(p.section(QLatin1Char(':'), 0, 0).trimmed());
            param->SetParamType(p.section(QLatin1Char(':'), 1).trimmed());
          }
        }
      } else {
        TUMLAttribute* a = AClass.GetAttributes()->Add();
        a->SetName(m.Name);
        a->SetTypeName(m.Type);
        a->SetVisibility(visibility);
      }
    }
  }

  void LoadPicture(TCustomDiagramBlock& ABlock, const QByteArray& ABytes) {
    TMemoryStream stream(ABytes);
    try {
      ABlock.GetPicture()->LoadFromStream(stream);
    } catch (const Exception&) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "picture in an unreadable format left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "pictures in unreadable formats left out"));
    }
  }

  TCustomDiagramLine* NewLine(const TImportLine& L) {
    const char* cls = L.LineStyle == lsBezier     ? "TDiagramBezier"
                      : L.LineStyle == lsSideLine ? "TDiagramSideLine"
                      : L.Waypoints.empty()       ? "TDiagramLine"
                                                  : "TDiagramPolyLine";
    auto* line = dynamic_cast<TCustomDiagramLine*>(Make(QLatin1String(cls)));
    if (!line) throw Exception(QStringLiteral("%1 is not a line class").arg(QLatin1String(cls)));
    if (!L.Name.isEmpty()) line->SetName(L.Name);
    ApplyPen(line->GetPen(), L.Style);
    if (L.Style.Transparency > 0) line->SetTransparency(L.Style.Transparency);
    const TColor stroke = L.Style.Stroke.value_or(clBlack);
    // A hollow head is filled with the paper's white.
    constexpr TColor kHollow = clWhite;
    const auto arrow = [&](TLineArrow* A, const TImportEnd& E) {
      A->SetShape(E.Arrow);
      A->GetPen()->SetColor(stroke);
      A->GetBrush()->SetColor(E.ArrowFilled ? stroke : kHollow);
    };
    arrow(line->GetSourceArrow(), L.Source);
    arrow(line->GetTargetArrow(), L.Target);
    ApplyFont(*line, L.Text);
    Join(*line, L.Layer, L.Visible);
    return line;
  }

  // The link point of the block an end is glued to: the one nearest the place the file
  // names, or one made there when the block takes link points of its own and none is near.
  TLinkPoint* AnchorOf(const TImportEnd& E, TDot ATowards) {
    if (E.Block < 0 || !FBlocks[size_t(E.Block)]) return nullptr;
    TCustomDiagramBlock* block = FBlocks[size_t(E.Block)];
    const TSquare r = block->GetBoundsRect();
    TDot place;
    if (E.Relative) {
      place = Turn(TDot{r.Left + E.Relative->X * (r.Right - r.Left), r.Top + E.Relative->Y * (r.Bottom - r.Top)},
                   CentreOf(r), block->GetAngle());
    } else {
      place = BoundaryTowards(r, ATowards);
    }
    TLinkPoint* best = nullptr;
    double bestDistance = INFINITY;
    TLinkPoints* points = block->GetLinkPoints();
    for (int i = 0; i < points->Count(); ++i) {
      TLinkPoint* p = points->GetItems(i);
      if (!p->GetAcceptAnchoreds()) continue;
      const double d = Distance(block->GetLinkPointPoint(p), place);
      if (d < bestDistance) {
        best = p;
        bestDistance = d;
      }
    }
    if (E.Relative && bestDistance > kSamePlace && FOwnPoints.contains(block)) {
      const TSquare o = block->GetOriginalRect();
      const TDot rel{std::clamp(E.Relative->X, 0.0, 1.0), std::clamp(E.Relative->Y, 0.0, 1.0)};
      best = points->Add(o.Left + rel.X * (o.Right - o.Left), o.Top + rel.Y * (o.Bottom - o.Top), SideOf(rel));
    }
    return best;
  }

  TDot EndPoint(const TImportEnd& E) {
    if (E.Block >= 0 && FBlocks[size_t(E.Block)]) return CentreOf(FBlocks[size_t(E.Block)]->GetBoundsRect());
    return E.Point;
  }

  void PlaceLine(TCustomDiagramLine& ALine, const TImportLine& L) {
    // Each end faces the next point of the line: its first waypoint, else the other end.
    const TDot towardSource = L.Waypoints.empty() ? EndPoint(L.Source) : L.Waypoints.front();
    const TDot towardTarget = L.Waypoints.empty() ? EndPoint(L.Target) : L.Waypoints.back();
    TLinkPoint* a1 = AnchorOf(L.Source, L.Waypoints.empty() ? EndPoint(L.Target) : towardSource);
    TLinkPoint* a2 = AnchorOf(L.Target, L.Waypoints.empty() ? EndPoint(L.Source) : towardTarget);
    const TDot p1 = a1 ? a1->DiagramPoint() : L.Source.Point;
    const TDot p2 = a2 ? a2->DiagramPoint() : L.Target.Point;
    if (auto* poly = dynamic_cast<TDiagramPolyLine*>(&ALine)) {
      // Drawn point by point, as the drawing tool draws a poly line.
      TControlDrawInfo info;
      info.Action = daStart;
      info.P1 = info.P2 = p1;
      poly->UpdateDraw(info);
      info.Action = daStep;
      for (TDot w : L.Waypoints) {
        info.P1 = info.P2 = w;
        poly->UpdateDraw(info);
      }
      info.P1 = info.P2 = p2;
      poly->UpdateDraw(info);
      info.Action = daInserted;
      info.AnchorPoint1 = a1;
      info.AnchorPoint2 = a2;
      poly->UpdateDraw(info);
    } else {
      TControlInsertInfo info;
      info.Action = iaInserted;
      info.P1 = p1;
      info.P2 = p2;
      info.AnchorPoint1 = a1;
      info.AnchorPoint2 = a2;
      ALine.UpdateInsert(info);
    }
    if (!L.Text.Text.isEmpty()) FillText(ALine, L.Text);
  }

  // The groups to make before each item of the file's order: those whose lowest member,
  // directly or through an inner group, is that item; outer groups before inner ones.
  std::vector<std::vector<int>> GroupsByFirstItem() {
    std::vector<int> first(FDoc.Groups.size(), INT_MAX);
    for (size_t k = 0; k < FDoc.Order.size(); ++k) {
      const TImportItem& item = FDoc.Order[k];
      const int g = item.IsLine ? FDoc.Lines[size_t(item.Index)].Group : FDoc.Blocks[size_t(item.Index)].Group;
      if (g >= 0) first[size_t(g)] = std::min(first[size_t(g)], int(k));
    }
    // A group's parent always comes before it in the file's order.
    for (size_t g = FDoc.Groups.size(); g-- > 0;) {
      const int parent = FDoc.Groups[g].Parent;
      if (parent >= 0 && size_t(parent) < g) first[size_t(parent)] = std::min(first[size_t(parent)], first[g]);
    }
    FGroupFirst = first;
    std::vector<std::vector<int>> at(FDoc.Order.size());
    for (size_t g = 0; g < first.size(); ++g)
      if (first[g] != INT_MAX) at[size_t(first[g])].push_back(int(g));
    return at;
  }

  void MakeGroups() {
    if (FDoc.Groups.empty()) return;
    // Members in the file's order (a group stands where its lowest member does, just before
    // it), which is the order a group paints them in.
    std::vector<int> orderOfBlock(FBlocks.size()), orderOfLine(FLines.size());
    for (size_t k = 0; k < FDoc.Order.size(); ++k)
      (FDoc.Order[k].IsLine ? orderOfLine : orderOfBlock)[size_t(FDoc.Order[k].Index)] = int(k);
    std::vector<std::vector<std::pair<qint64, TDiagramControl*>>> members(FDoc.Groups.size());
    for (size_t i = 0; i < FBlocks.size(); ++i)
      if (FDoc.Blocks[i].Group >= 0 && FBlocks[i])
        members[size_t(FDoc.Blocks[i].Group)].emplace_back(2 * qint64(orderOfBlock[i]) + 1, FBlocks[i]);
    for (size_t i = 0; i < FLines.size(); ++i)
      if (FDoc.Lines[i].Group >= 0 && FLines[i])
        members[size_t(FDoc.Lines[i].Group)].emplace_back(2 * qint64(orderOfLine[i]) + 1, FLines[i]);
    // Inner groups first, so that an outer group can take them in as members.
    for (size_t g = FDoc.Groups.size(); g-- > 0;) {
      TGroupBlock* group = FGroups[g];
      if (!group) continue;
      if (members[g].empty()) {
        group->Free();
        continue;
      }
      std::stable_sort(members[g].begin(), members[g].end(),
                       [](const auto& A, const auto& B) { return A.first < B.first; });
      group->BeginUpdateMembers();
      for (const auto& m : members[g]) group->GetMembers()->Add(m.second);
      group->EndUpdateMembers();
      const int parent = FDoc.Groups[g].Parent;
      if (parent >= 0 && size_t(parent) < g) members[size_t(parent)].emplace_back(2 * qint64(FGroupFirst[g]), group);
    }
  }

  TdvDiagram& FDiagram;
  const TImportDocument& FDoc;
  TImportReport& FReport;
  std::vector<TDiagramLayer*> FLayers;
  std::vector<TCustomDiagramBlock*> FBlocks;
  std::vector<TCustomDiagramLine*> FLines;
  std::vector<TGroupBlock*> FGroups;
  std::vector<int> FGroupFirst;  // per group, the index in the file's order of its lowest member
  QSet<TCustomDiagramBlock*> FOwnPoints;
  QHash<QString, TDiagramControl*> FExisting;  // by case-folded name
  bool FAdding;
};

}  // namespace

void BuildDocument(TdvDiagram& ADiagram, const TImportDocument& ADocument, TImportReport& AReport) {
  // Imports make blocks of every set; an embedding program need not have registered them.
  RegisterBlockSets();
  TBuilder(ADiagram, ADocument, AReport, false).Build();
}

void AddToDocument(TdvDiagram& ADiagram, const TImportDocument& ADocument, TImportReport& AReport) {
  RegisterBlockSets();
  TBuilder(ADiagram, ADocument, AReport, true).Build();
}

}  // namespace tarnwick::interop
