// Answers the modal windows a test triggers: each time one opens, the next
// action of the script runs on it. Keeps tests from blocking in a nested loop.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

class ModalWatcher {
 public:
  using Action = std::function<void(QWidget* modal)>;

  ModalWatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  // Queues an action for the next modal window that opens.
  void Then(Action action) { actions_.push_back(std::move(action)); }

  // Queues: record the next message box's text and press its OK button.
  void AcceptMessage() {
    Then([this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      texts_.push_back(box ? box->text() : QString());
      if (box) box->accept();
    });
  }

  const std::deque<QString>& texts() const { return texts_; }
  bool idle() const { return actions_.empty(); }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == handled_ || actions_.empty()) return;
    handled_ = modal;
    Action action = std::move(actions_.front());
    actions_.pop_front();
    action(modal);
  }

  QTimer timer_;
  std::deque<Action> actions_;
  std::deque<QString> texts_;
  QPointer<QWidget> handled_;
};
