#pragma once
// What the four pages of the link settings window share: the network address strip at the
// top, an optional bold heading, labelled controls, and the "ОК" and "Отмена" buttons.
// "ОК" first checks every number on the page and applies nothing when one is wrong.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <optional>

namespace orteva {

class MeterProgram;

class LinkPage : public QWidget {
    Q_OBJECT
  public:
    LinkPage(MeterProgram& program, const QString& heading, QWidget* parent);

    QLineEdit* adres_dev;   // the meter's network address, decimal text
    QPushButton* sButton1;  // "ОК"
    QPushButton* sButton2;  // "Отмена"

    // "ОК": applies the page and reports `applied`; on a wrong number only tells the user.
    void sButton1Click();

    // The position of the entry whose text the box shows; -1 for text typed by hand.
    static int ChosenIndex(const QComboBox* box);
    // Shows entry `index`, or `typedText` as if typed when there is no such entry.
    static void ShowEntry(QComboBox* box, int index, const QString& typedText = QString());

  signals:
    void applied();    // the settings took effect: the window closes with OK
    void cancelled();  // "Отмена": nothing changed

  protected:
    // Checks every field, then stores the page's values; false (nothing stored) on a wrong one.
    virtual bool Apply() = 0;

    QComboBox* AddList(const QString& label, const QStringList& entries);
    QLineEdit* AddEdit(const QString& label, const QString& designText);

    // Each check names the field in its message, puts the cursor into it and gives nullopt
    // when the text is wrong.
    std::optional<int> CheckAddress();
    std::optional<int> CheckSpeed(QComboBox* field);
    std::optional<int> CheckTimeout(QLineEdit* field);
    std::optional<int> CheckTcpPort(QLineEdit* field);

    // The network address from `adres_dev` into the session.
    void StoreAddress();
    static std::string Text(const QComboBox* box);
    static std::string Text(const QLineEdit* edit);

    MeterProgram& program_;

  private:
    std::optional<int> CheckRange(const QString& text, long minimum, long maximum,
                                  const char* message, QWidget* field);

    QGridLayout* fields_;
};

}  // namespace orteva
