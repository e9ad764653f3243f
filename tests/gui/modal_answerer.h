#pragma once
// Answers the modal message boxes a window test runs into: records their caption and text
// and presses a button (OK unless told otherwise), so a test never blocks on exec().

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace orteva {

class ModalAnswerer : public QObject {
  public:
    explicit ModalAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        timer_.start();
    }

    QStringList captions;
    QStringList texts;

    void SetAnswer(QMessageBox::StandardButton answer) { answer_ = answer; }
    void Clear() {
        captions.clear();
        texts.clear();
    }

  private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        captions << box->windowTitle();
        texts << box->text();
        QAbstractButton* button = box->button(answer_);
        if (!button) button = box->button(QMessageBox::Ok);
        if (button) button->click();
    }

    QMessageBox::StandardButton answer_;
    QTimer timer_;
};

}  // namespace orteva
