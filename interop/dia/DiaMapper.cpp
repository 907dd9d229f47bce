#include "interop/dia/DiaMapper.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <span>

#include "interop/Formats.h"
#include "interop/dia/DiaShapes.h"
#include "interop/dia/DiaValues.h"
#include "platform/core/Math.h"

namespace tarnwick::interop::dia {

namespace {

using L1 = QLatin1String;

constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000;
// Dia's defaults where an object leaves a value out: lines a millimetre wide, text
// eight millimetres high.
constexpr double kDefaultLineWidth = 0.1;
constexpr double kDefaultFontHeight = 0.8;
// Curve segments of a beziergon become this many sides of the polygon.
constexpr int kCurveSteps = 8;

double U(double ACentimetres) { return ACentimetres * kUnitsPerCentimetre; }
TDot U(TDot P) { return {U(P.X), U(P.Y)}; }

int TransparencyOf(int AAlpha) { return std::clamp(100 - Round(AAlpha * 100.0 / 255.0), 0, 100); }

TPenStyle DashOf(int ALineStyle) {
  switch (ALineStyle) {
    case 1:
      return psDash;
    case 2:
      return psDashDot;
    case 3:
      return psDashDotDot;
    case 4:
      return psDot;
    default:
      return psSolid;
  }
}

// The first of several attribute names the object has (sheets spell colours differently).
std::optional<TDiaColour> FirstColour(const TDiaValues& V, std::initializer_list<const char*> ANames) {
  for (const char* name : ANames)
    if (auto c = V.Colour(L1(name))) return c;
  return std::nullopt;
}

TDot Cubic(TDot P0, TDot C1, TDot C2, TDot P1, double T) {
  const double s = 1 - T, a = s * s * s, b = 3 * s * s * T, c = 3 * s * T * T, d = T * T * T;
  return {a * P0.X + b * C1.X + c * C2.X + d * P1.X, a * P0.Y + b * C1.Y + c * C2.Y + d * P1.Y};
}

class TMapper {
 public:
  TMapper(const TDiaDocument& ADocument, TImportReport& AReport) : FIn(ADocument), FReport(AReport) {}

  TImportDocument Map() {
    MakeLayers();
    for (int parent : FIn.GroupParents) FDoc.Groups.push_back({parent});
    FIndex.reserve(qsizetype(FIn.Objects.size()));
    for (int i = 0; i < int(FIn.Objects.size()); ++i) {
      const TDiaObject& o = FIn.Objects[size_t(i)];
      if (o.Id.isEmpty()) continue;
      if (FIndex.contains(o.Id))
        throw EImportError(
            QStringLiteral("line %1: a second object with the id \"%2\"").arg(o.Line).arg(o.Id.left(40)));
      FIndex.insert(o.Id, i);
    }
    FBlockOf.assign(FIn.Objects.size(), -1);
    FKinds.reserve(FIn.Objects.size());
    std::vector<std::pair<int, int>> lines;  // object, line
    for (int i = 0; i < int(FIn.Objects.size()); ++i) {
      const TDiaObject& o = FIn.Objects[size_t(i)];
      const TDiaValues v(o.Attributes, o.Line);
      FKinds.push_back(
          KindOfType(o.Type, v.Has(L1("orth_points")), v.Has(L1("conn_endpoints")), v.Has(L1("bez_points"))));
      if (FKinds.back().Role == drLine) {
        lines.emplace_back(i, int(FDoc.Lines.size()));
        FDoc.Order.push_back({true, int(FDoc.Lines.size())});
        FDoc.Lines.emplace_back();
      } else {
        FBlockOf[size_t(i)] = int(FDoc.Blocks.size());
        FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
        FDoc.Blocks.push_back(BlockOf(o, v, FKinds.back()));
      }
    }
    // Lines last: an end may be glued to an object further down the file.
    for (const auto& [object, line] : lines) FDoc.Lines[size_t(line)] = LineOf(object);
    return std::move(FDoc);
  }

 private:
  // Layers are kept when there are several, or the one there is is hidden.
  void MakeLayers() {
    bool keep = FIn.Layers.size() > 1;
    for (const TDiaLayer& l : FIn.Layers) keep = keep || !l.Visible;
    FKeepLayers = keep;
    if (!keep) return;
    QStringList used;
    for (const TDiaLayer& l : FIn.Layers) {
      TImportLayer layer;
      layer.Name = l.Name.trimmed().isEmpty() ? QStringLiteral("Layer") : l.Name.trimmed();
      layer.Visible = l.Visible;
      // Layer names are unique in a diagram.
      const QString base = layer.Name;
      for (int n = 2; used.contains(layer.Name, Qt::CaseInsensitive); ++n)
        layer.Name = QStringLiteral("%1 %2").arg(base).arg(n);
      used.append(layer.Name);
      FDoc.Layers.push_back(layer);
    }
  }

  int LayerOf(const TDiaObject& O) const { return FKeepLayers ? O.Layer : -1; }

  // The element's box in centimetres: its corner and size where it has them, else the
  // bounding box, else its position.
  static TSquare BoxOf(const TDiaValues& V) {
    if (auto corner = V.Point(L1("elem_corner"))) {
      const double w = std::abs(V.Real(L1("elem_width"), 0)), h = std::abs(V.Real(L1("elem_height"), 0));
      return {corner->X, corner->Y, corner->X + w, corner->Y + h};
    }
    if (auto bb = V.Rectangle(L1("obj_bb"))) return *bb;
    const TDot p = V.Point(L1("obj_pos")).value_or(TDot{});
    return {p.X, p.Y, p.X, p.Y};
  }

  static TSquare Units(const TSquare& R) { return {U(R.Left), U(R.Top), U(R.Right), U(R.Bottom)}; }

  TImportStyle StyleOf(const TDiaValues& V, bool ABare) {
    TImportStyle st;
    if (auto fill = FirstColour(V, {"inner_color", "fill_color", "fill_colour", "background_color", "bg_color"})) {
      st.Fill = fill->Colour;
      st.Transparency = TransparencyOf(fill->Alpha);
    } else if (!ABare) {
      st.Fill = kWhite;
    }
    st.NoFill = ABare || !V.Bool(L1("show_background"), true) || !st.Fill;
    if (auto stroke = FirstColour(V, {"border_color", "line_color", "line_colour", "foreground_color", "fg_color"}))
      st.Stroke = stroke->Colour;
    else
      st.Stroke = kBlack;
    st.NoStroke = ABare;
    const double width = V.Has(L1("border_width")) ? V.Real(L1("border_width"), kDefaultLineWidth)
                                                   : V.Real(L1("line_width"), kDefaultLineWidth);
    st.StrokeWidth = std::clamp(Round(U(width)), 1, 100);
    st.Dash = DashOf(V.Enum(L1("line_style"), 0));
    return st;
  }

  TImportText TextOf(const TDiaValues& V, const QString& AFallback) {
    TImportText t;
    t.WordWrap = false;  // Dia breaks lines only where the text does
    std::optional<TDiaText> text = V.Text(L1("text"));
    if (text) {
      t.Text = text->String;
    } else {
      // Objects whose label is a plain string, with the font beside it.
      text = TDiaText{};
      t.Text = AFallback;
      if (const TDiaAttribute* f = V.Find(L1("font")); f && !f->Values.empty()) {
        text->Family = f->Values.front().Val;
        text->Style = f->Values.front().FontStyle;
      }
      text->Height = V.Real(L1("font_height"), kDefaultFontHeight);
      text->Colour = FirstColour(V, {"text_color", "text_colour"});
      text->Alignment = 1;
    }
    t.PixelHeight = std::clamp(Round(U(text->Height)), 1, 1000);
    t.FontFamily = text->Family;
    t.Color = text->Colour ? text->Colour->Colour : kBlack;
    t.Bold = (text->Style & 0x70) >= 0x40;  // demibold and heavier
    t.Italic = (text->Style & 0x0C) != 0;   // oblique or italic
    t.Align = text->Alignment == 0 ? taLeftJustify : text->Alignment == 2 ? taRightJustify : taCenter;
    return t;
  }

  TImportBlock BlockOf(const TDiaObject& O, const TDiaValues& V, const TDiaKind& AKind) {
    TImportBlock b;
    b.ClassName = AKind.ClassName;
    b.Shape = AKind.Shape;
    b.Polygon = AKind.Polygon;
    b.Group = O.Group;
    b.Layer = LayerOf(O);
    TSquare box = BoxOf(V);
    if (O.Type == QLatin1String("Standard - Box") && V.Real(L1("corner_radius"), 0) > 0) b.Shape = bsRoundRect;
    if (O.Type == QLatin1String("UML - State Term") && V.Bool(L1("is_final"), false))
      b.ClassName = QStringLiteral("TUMLFinalStateBlock");
    const bool bare = AKind.Role == drText || AKind.Role == drPicture;
    b.Style = StyleOf(V, bare);
    if (O.Type == QLatin1String("ER - Attribute") && V.Bool(L1("derived"), false)) b.Style.Dash = psDash;
    QString label = V.String(L1("name"));
    if (label.isEmpty()) label = V.String(L1("text"));
    b.Text = TextOf(V, label);
    if (O.Type == QLatin1String("ER - Attribute") && V.Bool(L1("key"), false)) b.Text.Underline = true;
    switch (AKind.Role) {
      case drText:
        b.Text.VertAlign = vaTop;
        break;
      case drPicture:
        PictureOf(V, b);
        break;
      case drPolygon:
        box = PolygonOf(O, V, b);
        break;
      case drClass:
        ClassOf(V, b);
        break;
      default:
        break;
    }
    b.Bounds = Units(box);
    if (AKind.Approximated)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn as a rectangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "shapes drawn as rectangles"), O.Type.left(80));
    return b;
  }

  // The outline's points as fractions of their bounding box; returns the box.
  TSquare PolygonOf(const TDiaObject& O, const TDiaValues& V, TImportBlock& B) {
    std::vector<TDot> points;
    if (O.Type == QLatin1String("Standard - Beziergon")) {
      const std::vector<TDot> bez = V.Points(L1("bez_points"));
      if (!bez.empty()) points.push_back(bez[0]);
      for (size_t i = 1; i + 2 < bez.size(); i += 3)
        for (int s = 1; s <= kCurveSteps; ++s)
          points.push_back(Cubic(bez[i - 1], bez[i], bez[i + 1], bez[i + 2], double(s) / kCurveSteps));
      // The last segment closes the outline on the first point, which is already there.
      if (points.size() > 1 && points.back() == points.front()) points.pop_back();
    } else {
      points = V.Points(L1("poly_points"));
    }
    if (points.size() < 3) {
      B.ClassName = QStringLiteral("TDiagramBlock");
      return BoxOf(V);
    }
    TSquare box{points[0].X, points[0].Y, points[0].X, points[0].Y};
    for (TDot p : points) {
      box.Left = std::min(box.Left, p.X);
      box.Top = std::min(box.Top, p.Y);
      box.Right = std::max(box.Right, p.X);
      box.Bottom = std::max(box.Bottom, p.Y);
    }
    const double w = box.Right - box.Left, h = box.Bottom - box.Top;
    for (TDot p : points) B.Polygon.push_back({w > 0 ? (p.X - box.Left) / w : 0, h > 0 ? (p.Y - box.Top) / h : 0});
    return box;
  }

  // An inline picture's bytes, wherever the object keeps them; a linked one is reported.
  void PictureOf(const TDiaValues& V, TImportBlock& B) {
    const std::function<const TDiaValue*(const std::vector<TDiaAttribute>&)> findData =
        [&](const std::vector<TDiaAttribute>& AList) -> const TDiaValue* {
      for (const TDiaAttribute& a : AList)
        for (const TDiaValue& v : a.Values) {
          if (v.Kind == QLatin1String("data")) return &v;
          if (const TDiaValue* inner = findData(v.Attributes)) return inner;
        }
      return nullptr;
    };
    if (const TDiaValue* data = findData(V.Attributes())) {
      QByteArray base64 = data->Val.toLatin1();
      base64.replace('\n', QByteArray()).replace('\r', QByteArray()).replace(' ', QByteArray());
      if (auto bytes = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
          bytes && !bytes.decoded.isEmpty()) {
        B.Picture = bytes.decoded;
        return;
      }
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "damaged embedded picture left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "damaged embedded pictures left out"));
      return;
    }
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "linked picture not loaded"),
                 QT_TRANSLATE_NOOP("TImportReport", "linked pictures not loaded"), V.String(L1("file")).left(80));
  }

  void ClassOf(const TDiaValues& V, TImportBlock& B) {
    B.Text.Text = V.String(L1("name"));
    if (auto c = FirstColour(V, {"text_color", "text_colour"})) B.Text.Color = c->Colour;
    const auto visibility = [](int AVisibility) {
      switch (AVisibility) {
        case 1:
          return QChar(u'-');
        case 2:
          return QChar(u'#');
        case 3:
          return QChar(u'~');  // implementation
        default:
          return QChar(u'+');
      }
    };
    for (const char* list : {"attributes", "operations"})
      for (const TDiaValue* m : V.Composites(L1(list))) {
        const TDiaValues mv(m->Attributes, V.Line());
        TImportMember member;
        member.Name = mv.String(L1("name"));
        member.Type = mv.String(L1("type"));
        member.Visibility = visibility(mv.Enum(L1("visibility"), 0));
        member.IsOperation = list[0] == 'o';
        QStringList params;
        for (const TDiaValue* p : mv.Composites(L1("parameters"))) {
          const TDiaValues pv(p->Attributes, V.Line());
          const QString type = pv.String(L1("type"));
          params.append(type.isEmpty() ? pv.String(L1("name")) : pv.String(L1("name")) + QStringLiteral(": ") + type);
        }
        member.Parameters = params.join(QStringLiteral(", "));
        B.Members.push_back(member);
      }
  }

  TImportLine LineOf(int AObject) {
    const TDiaObject& o = FIn.Objects[size_t(AObject)];
    const TDiaValues v(o.Attributes, o.Line);
    const TDiaKind& kind = FKinds[size_t(AObject)];
    TImportLine line;
    line.LineStyle = kind.LineStyle;
    line.Group = o.Group;
    line.Layer = LayerOf(o);
    if (kind.Approximated)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "connector of another kind drawn as a plain line"),
                   QT_TRANSLATE_NOOP("TImportReport", "connectors of other kinds drawn as plain lines"),
                   o.Type.left(80));
    std::vector<TDot> points;
    for (const char* name : {"conn_endpoints", "poly_points", "orth_points", "bez_points"}) {
      points = v.Points(L1(name));
      if (!points.empty()) break;
    }
    for (TDot& p : points) p = U(p);
    if (points.empty()) points.push_back(U(v.Point(L1("obj_pos")).value_or(TDot{})));
    if (points.size() == 1) points.push_back(points.front());
    if (line.LineStyle == lsLine)
      for (size_t i = 1; i + 1 < points.size(); ++i) line.Waypoints.push_back(points[i]);
    line.Source.Point = points.front();
    line.Target.Point = points.back();
    for (const TDiaConnection& c : o.Connections) {
      TImportEnd& end = c.Handle == 0 ? line.Source : line.Target;
      Glue(end, c);
    }
    line.Style = StyleOf(v, false);
    line.Style.NoFill = true;
    if (kind.Dashed && !v.Has(L1("line_style"))) line.Style.Dash = psDash;
    Arrows(o, v, kind, line);
    line.Text = TextOf(v, LabelOf(v));
    return line;
  }

  void Glue(TImportEnd& AEnd, const TDiaConnection& C) {
    const auto it = FIndex.constFind(C.To);
    const int block = it == FIndex.constEnd() ? -1 : FBlockOf[size_t(*it)];
    if (block < 0) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "connector end not glued (its object is not a block)"),
                   QT_TRANSLATE_NOOP("TImportReport", "connector ends not glued (their objects are not blocks)"));
      return;
    }
    AEnd.Block = block;
    const TSquare& r = FDoc.Blocks[size_t(block)].Bounds;
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    const std::span<const TDot> points = FKinds[size_t(*it)].Connections;
    if (C.Point < int(points.size()))
      AEnd.Relative = points[size_t(C.Point)];
    else if (w > 0 && h > 0)
      // A point this reader has no table for: where the file draws the line's end, which
      // Dia keeps on the connection point.
      AEnd.Relative =
          TDot{std::clamp((AEnd.Point.X - r.Left) / w, -1.0, 2.0), std::clamp((AEnd.Point.Y - r.Top) / h, -1.0, 2.0)};
  }

  void Arrows(const TDiaObject& O, const TDiaValues& V, const TDiaKind& AKind, TImportLine& L) {
    const auto head = [&](const char* AName, const std::optional<TDiaArrow>& ADefault, TImportEnd& AEnd) {
      std::optional<TDiaArrow> arrow = ADefault;
      if (V.Has(L1(AName))) {
        arrow = ArrowOf(V.Enum(L1(AName), 0));
        if (!arrow) {
          FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head of an unknown kind drawn as a triangle"),
                       QT_TRANSLATE_NOOP("TImportReport", "arrow heads of unknown kinds drawn as triangles"));
          arrow = TDiaArrow{asSolidArrow, true};
        }
      }
      if (arrow) {
        AEnd.Arrow = arrow->Shape;
        AEnd.ArrowFilled = arrow->Filled;
      }
    };
    head("start_arrow", AKind.StartArrow, L.Source);
    head("end_arrow", AKind.EndArrow, L.Target);
    if (O.Type != QLatin1String("UML - Association")) return;
    // An association's ends: a diamond for aggregation (hollow) or composition (filled),
    // else an open arrow where the end is navigable.
    const std::vector<const TDiaValue*> ends = V.Composites(L1("ends"));
    for (size_t i = 0; i < ends.size() && i < 2; ++i) {
      const TDiaValues e(ends[i]->Attributes, O.Line);
      TImportEnd& end = i == 0 ? L.Source : L.Target;
      const int aggregate = e.Enum(L1("aggregate"), 0);
      if (aggregate == 1 || aggregate == 2) {
        end.Arrow = asAngledDiamond;
        end.ArrowFilled = aggregate == 2;
      } else if (e.Bool(L1("arrow"), false)) {
        end.Arrow = asLineArrow;
      }
    }
  }

  static QString LabelOf(const TDiaValues& V) {
    const QString name = V.String(L1("name")), stereotype = V.String(L1("stereotype"));
    if (stereotype.isEmpty()) return name;
    const QString s = QStringLiteral("\u00AB%1\u00BB").arg(stereotype);
    return name.isEmpty() ? s : s + QLatin1Char('\n') + name;
  }

  const TDiaDocument& FIn;
  TImportReport& FReport;
  TImportDocument FDoc;
  bool FKeepLayers = false;
  QHash<QString, int> FIndex;
  std::vector<int> FBlockOf;
  std::vector<TDiaKind> FKinds;
};

}  // namespace

TImportDocument MapDiaDocument(const TDiaDocument& ADocument, TImportReport& AReport) {
  return TMapper(ADocument, AReport).Map();
}

}  // namespace tarnwick::interop::dia
