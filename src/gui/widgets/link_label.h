#pragma once
// A clickable label or picture: a hand pointer over it, and for the title labels of the
// main window's groups the hover rule (bold and underlined under the mouse, bold only
// once the mouse is elsewhere in the group).

#include <QLabel>

namespace orteva {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString& text = {}, QWidget* parent = nullptr);
    // Title labels underline themselves under the mouse.
    void SetHoverUnderline(bool on) { hoverUnderline_ = on; }
    bool Underlined() const { return font().underline(); }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void SetUnderline(bool on);
    bool hoverUnderline_ = false;
};

}  // namespace orteva
