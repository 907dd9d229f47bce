#include "tests/editor/ClippedText.h"

#include <QAbstractButton>
#include <QLabel>
#include <QToolButton>

namespace tarnwick::test {

QString Shown(QString AText) {
  AText.replace(QLatin1String("&&"), QString(QChar(0x1)));
  AText.remove(QLatin1Char('&'));
  return AText.replace(QChar(0x1), QLatin1Char('&'));
}

QStringList Clipped(QWidget& AWindow) {
  QStringList found;
  const auto name = [](const QWidget* W, const QString& AText) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(W->metaObject()->className()), AText);
  };
  for (QLabel* label : AWindow.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&AWindow) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
      if (label->height() < label->heightForWidth(label->width()))
        found << name(label, label->text()) + QStringLiteral(": %1 high, needs %2")
                                                  .arg(label->height())
                                                  .arg(label->heightForWidth(label->width()));
    } else if (const int needs = label->fontMetrics().size(0, Shown(label->text())).width();
               needs > room.width() || label->width() < label->minimumSizeHint().width()) {
      // Measured line by line: a text of several lines needs its longest line's width.
      found << name(label, label->text()) + QStringLiteral(": %1 wide, needs %2").arg(room.width()).arg(needs);
    }
  }
  for (QAbstractButton* button : AWindow.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&AWindow)) continue;
    if (button->objectName().startsWith(QLatin1String("qt_"))) continue;  // a tool bar's extension arrow
    // A tool button showing only its picture (or an arrow) needs room for that; one with
    // a caption for the caption too.
    auto* tool = qobject_cast<QToolButton*>(button);
    const bool pictureOnly = tool && (tool->toolButtonStyle() == Qt::ToolButtonIconOnly || button->text().isEmpty());
    if (pictureOnly && tool->arrowType() != Qt::NoArrow) continue;
    const int needs = pictureOnly ? button->iconSize().width() : button->sizeHint().width();
    if (button->width() < needs)
      found << name(button, button->text().isEmpty() ? button->toolTip() : button->text()) +
                   QStringLiteral(": %1 wide, needs %2").arg(button->width()).arg(needs);
  }
  return found;
}

}  // namespace tarnwick::test
