#include "editor/shell/EditorStyle.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

#include "editor/icons/PaintedIcon.h"

namespace tarnwick {

namespace {

// A style's standard pictures are image files, and reading the first image file makes Qt
// load every image-format plug-in it has to ask each whether it reads the format: over a
// megabyte of libraries for a few 16-pixel arrows. Every tool bar and the menu bar ask for
// their overflow arrows when they are made, the palette's search box for its clear button,
// so the window would pay for that at start-up. These pictures are drawn instead, in the
// palette's colours at the time they are shown (so they follow a change of theme).

QColor Ink() { return QGuiApplication::palette().color(QPalette::ButtonText); }

void Chevrons(QPainter& APainter) {
  APainter.setRenderHint(QPainter::Antialiasing);
  APainter.setPen(QPen(Ink(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  APainter.drawPolyline(QPolygonF{{3.5, 4}, {7.5, 8}, {3.5, 12}});
  APainter.drawPolyline(QPolygonF{{8.5, 4}, {12.5, 8}, {8.5, 12}});
}

void CrossedDisc(QPainter& APainter, const QColor& ADisc) {
  APainter.setRenderHint(QPainter::Antialiasing);
  APainter.setPen(Qt::NoPen);
  APainter.setBrush(ADisc);
  APainter.drawEllipse(QRectF(2, 2, 12, 12));
  APainter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
  APainter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
  APainter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
}

void PaintRightArrows(QPainter& APainter) { Chevrons(APainter); }

void PaintLeftArrows(QPainter& APainter) {
  APainter.translate(16, 0);
  APainter.scale(-1, 1);
  Chevrons(APainter);
}

void PaintDownArrows(QPainter& APainter) {
  // The right-pointing drawing mirrored in the diagonal.
  APainter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
  Chevrons(APainter);
}

// A mid grey shows on light and dark boxes alike.
void PaintClearText(QPainter& APainter) { CrossedDisc(APainter, QColor(0x8C, 0x8C, 0x8C)); }

void PaintCancel(QPainter& APainter) { CrossedDisc(APainter, QColor(0xE0, 0x1B, 0x24)); }

void PaintTrash(QPainter& APainter) {
  APainter.setRenderHint(QPainter::Antialiasing);
  APainter.setPen(QPen(Ink(), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  APainter.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
  APainter.drawPolyline(QPolygonF{{6, 4}, {6.5, 2}, {9.5, 2}, {10, 4}});
  APainter.drawPolygon(QPolygonF{{4, 5.5}, {5, 14.5}, {11, 14.5}, {12, 5.5}});
  APainter.drawLine(QPointF(7, 7.5), QPointF(7, 12.5));
  APainter.drawLine(QPointF(9, 7.5), QPointF(9, 12.5));
}

struct TDrawnPicture {
  QStyle::StandardPixmap Pixmap;
  void (*Paint)(QPainter&);
  void (*PaintRightToLeft)(QPainter&);  // null: the same picture
};

const TDrawnPicture DrawnPictures[] = {
    {QStyle::SP_ToolBarHorizontalExtensionButton, PaintRightArrows, PaintLeftArrows},
    {QStyle::SP_ToolBarVerticalExtensionButton, PaintDownArrows, nullptr},
    {QStyle::SP_LineEditClearButton, PaintClearText, nullptr},
    // The block tool bar's "stop inserting" and "delete" buttons.
    {QStyle::SP_DialogCancelButton, PaintCancel, nullptr},
    {QStyle::SP_TrashIcon, PaintTrash, nullptr},
};

class TEditorStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap APixmap, const QStyleOption* AOption, const QWidget* AWidget) const override {
    for (const TDrawnPicture& row : DrawnPictures)
      if (row.Pixmap == APixmap) {
        const Qt::LayoutDirection direction = AOption ? AOption->direction : QGuiApplication::layoutDirection();
        const bool mirrored = direction == Qt::RightToLeft && row.PaintRightToLeft;
        return PaintedIcon(QSize(16, 16), mirrored ? row.PaintRightToLeft : row.Paint);
      }
    return QProxyStyle::standardIcon(APixmap, AOption, AWidget);
  }
};

}  // namespace

QStyle* CreateEditorStyle() { return new TEditorStyle; }

}  // namespace tarnwick
