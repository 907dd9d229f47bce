#pragma once
// Working a modal dialog the way a user does: once it is up (inside its exec()), keys and
// clicks go to it.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarnwick::test {

// Runs AAct on the next modal window as soon as it shows.
inline void WhenModal(std::function<void(QWidget&)> AAct) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, AAct] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    AAct(*modal);
  });
  timer->start();
}

}  // namespace tarnwick::test
