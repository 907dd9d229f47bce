#include "interop/visio/VisioStyles.h"

#include <cmath>

#include "platform/core/Math.h"

namespace tarnwick::interop::visio {

namespace {

TGradientDirection GradientDirectionOf(double AAngle) {
  // The angle turns the start colour counter-clockwise from the top, in eighths.
  static const TGradientDirection kByEighth[] = {grTopBottom, grLeftTop,     grLeftRight, grLeftBottom,
                                                 grBottomTop, grRightBottom, grRightLeft, grRightTop};
  const int eighth = int(std::lround(std::fmod(std::fmod(AAngle, 360.0) + 360.0, 360.0) / 45)) % 8;
  return kByEighth[eighth];
}

TPenStyle PenStyleOf(TVisioDash ADash) {
  switch (ADash) {
    case vdDash:
      return psDash;
    case vdDot:
      return psDot;
    case vdDashDot:
      return psDashDot;
    case vdDashDotDot:
      return psDashDotDot;
    default:
      return psSolid;
  }
}

// The outlines the library draws for Visio's arrow heads, by the path it gives, and the
// head of ours each looks most like.
struct TMarkerEntry {
  const char* Path;
  TArrowShape Shape;
  bool Filled;
};

const TMarkerEntry kMarkers[] = {
    // An open V on a stem.
    {"M1500 0l1500 2789v211h-114l-1286-2392v2392h-200v-2392l-1286 2392h-114v-211z", asLineArrow, true},
    // Triangles: wide, square, slim, with a hollow or bulging back, curved.
    {"m10 0-10 10h20z", asSolidArrow, true},
    {"m10 0-10 20h20z", asSolidArrow, true},
    {"m10 0-10 30h20z", asSolidArrow, true},
    {"m10 0-10 20q10,-5 20,0z", asSolidArrow, true},
    {"m10 0-10 20q10,5 20,0z", asSolidArrow, true},
    {"m10 0q-2.6,13.4 -10,18q10,-5 20,0q-7.4,-4.6 -10,-18", asSolidArrow, true},
    {"M737 1131h394l-564-1131-567 1131h398l-398 787h1131z", asSolidArrow, true},
    // Triangles drawn with a triangle cut out of them.
    {"m10 0-10 30h20z m0 12l-5 15h10z", asSolidArrow, false},
    {"m10 0-10 10h20z m0 1l-8 8h16z", asSolidArrow, false},
    {"m10 0-10 20h20z m0 7l-5 10h10z", asSolidArrow, false},
    {"m10 0-10 20q10,-5 20,0z m0 7l-4 8q4,-2 8,0z", asSolidArrow, false},
    {"m10 0-10 20q10,5 20,0z m0 7l-5 10q5,2 10,0z", asSolidArrow, false},
    // Strokes across the end.
    {"M1 2l1 -1l20 20l-1 1zM11 11v12h1v-10z", asHalfLine, true},
    {"M1 32l1 1l19 -19l-1 -1zM11 0v33h1v-33z", asHalfLine, true},
    {"M0 0h1v-40h-2v40zM1 0h-20v-2h20zM-1 0h20v-2h-20z", asHalfLine, true},
    {"M0 0h1v-40h-2v40zM1 0h-20v-2h20zM-1 0h20v-2h-20zM1-18h-20v-2h20zM-1-18h20v-2h-20z", asHalfLine, true},
    // Dots, rings, squares and a diamond.
    {"m462 1118-102-29-102-51-93-72-72-93-51-102-29-102-13-105 13-102 29-106 51-102 72-89 93-72 102-50 102-34 106-9 "
     "101 9 106 34 98 50 93 72 72 89 51 102 29 106 13 102-13 105-29 102-51 102-72 93-93 72-98 51-106 29-101 13z",
     asEllipse, true},
    {"M0 0h10v10h-10z", asRectangle, true},
    {"M0 0h300v300h-300zM20 20h260v260h-260z", asRectangle, false},
    {"M1500 0l1500 3000-1500 3000-1500-3000zM1500 447l-1276 2553 1276 2553 1276-2553z", asDiamond, false},
    // Crow's feet of entity relations: many, one or many.
    {"M1500 0l1500-2789v-211h-114l-1286 2392v-2392h-200v2392l-1286-2392h-114v211z", asLineArrow, true},
    {"M1500 3200h1500v-200h-3000v200zM1500 3000l1500-2789v-211h-114l-1286 2392v-2392h-200v2392l-1286-2392h-114v211z",
     asLineArrow, true},
};

}  // namespace

TImportStyle ImportStyleOf(const TVisioStyle* AFill, const TVisioStyle* AStroke) {
  TImportStyle st;
  if (AFill && AFill->Fill) {
    st.Fill = AFill->FillColor;
    st.Transparency = std::clamp(100 - Round(AFill->FillOpacity * 100), 0, 100);
    if (AFill->GradientEnd) {
      st.GradientEnd = AFill->GradientEnd;
      st.GradientDirection = GradientDirectionOf(AFill->GradientAngle);
    }
    st.Shadow = AFill->Shadow;
  } else {
    st.NoFill = true;
  }
  if (AStroke && AStroke->Stroke) {
    st.Stroke = AStroke->StrokeColor;
    st.StrokeWidth = std::clamp(Round(AStroke->StrokeWidth * kUnitsPerInch), 1, 100);
    st.Dash = PenStyleOf(AStroke->Dash);
    // A line alone takes its own see-through; a filled shape keeps its fill's.
    if (!AFill || !AFill->Fill) st.Transparency = std::clamp(100 - Round(AStroke->StrokeOpacity * 100), 0, 100);
  } else {
    st.NoStroke = true;
  }
  return st;
}

std::optional<TVisioArrow> ArrowOf(const TVisioMarker& AMarker) {
  if (AMarker.Path.isEmpty()) return TVisioArrow{};
  for (const TMarkerEntry& e : kMarkers)
    if (AMarker.Path == QLatin1String(e.Path)) return TVisioArrow{e.Shape, e.Filled};
  // Rings: a circle with a circle cut out, whatever else is drawn with them.
  if (AMarker.Path.startsWith(QLatin1String("M1500 3000c")) || AMarker.Path.startsWith(QLatin1String("M100 4300c")))
    return TVisioArrow{asEllipse, false};
  if (AMarker.Path.startsWith(QLatin1String("M-1500 0c"))) return TVisioArrow{asLineArrow, true};
  return std::nullopt;
}

QString PlainText(const std::vector<TVisioText>& ATexts) {
  QStringList lines;
  for (const TVisioText& t : ATexts)
    for (const TVisioParagraph& p : t.Paragraphs) {
      QString line;
      for (const TVisioSpan& s : p.Spans) line += s.Text;
      lines.append(line);
    }
  // Visio ends a shape's text with a paragraph mark, which draws as an empty last line.
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

TImportText ImportTextOf(const std::vector<TVisioText>& ATexts, TImportReport& AReport) {
  TImportText t;
  t.Text = PlainText(ATexts);
  t.Color = 0;
  if (ATexts.empty()) return t;
  const TVisioSpan* first = nullptr;
  const TVisioParagraph* firstParagraph = nullptr;
  bool mixed = false;
  for (const TVisioText& text : ATexts)
    for (const TVisioParagraph& p : text.Paragraphs)
      for (const TVisioSpan& s : p.Spans) {
        if (s.Text.trimmed().isEmpty()) continue;
        if (!first) {
          first = &s;
          firstParagraph = &p;
          continue;
        }
        mixed = mixed || s.Font != first->Font || s.Points != first->Points || s.Color != first->Color ||
                s.Bold != first->Bold || s.Italic != first->Italic || s.Underline != first->Underline ||
                p.Align != firstParagraph->Align;
      }
  if (mixed)
    AReport.Note(
        QT_TRANSLATE_NOOP("TImportReport", "text with mixed formatting shown in the look of its first words"),
        QT_TRANSLATE_NOOP("TImportReport", "texts with mixed formatting shown in the look of their first words"));
  if (ATexts.size() > 1)
    AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape with several text boxes shown with one text"),
                 QT_TRANSLATE_NOOP("TImportReport", "shapes with several text boxes shown with one text each"));
  const TVisioText& box = ATexts.front();
  t.VertAlign = box.VertAlign;
  if (!first) return t;
  // Points to pixels at 96 to the inch.
  if (first->Points > 0) t.PixelHeight = std::clamp(Round(first->Points * kUnitsPerInch / 72), 1, 1000);
  t.FontFamily = first->Font;
  t.Color = first->Color.value_or(0);
  t.Bold = first->Bold;
  t.Italic = first->Italic;
  t.Underline = first->Underline;
  t.Align = firstParagraph->Align == paLeft    ? taLeftJustify
            : firstParagraph->Align == paRight ? taRightJustify
                                               : taCenter;
  return t;
}

}  // namespace tarnwick::interop::visio
