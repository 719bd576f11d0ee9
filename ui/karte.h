#pragma once
// The map of the game world: the bitmap of 550 x 270 pixels at the client window's origin.
// Clicks on it belong to the client window, which hands them to the rules.
#include <QPixmap>
#include <QWidget>

namespace sudko::ui {

class Karte : public QWidget {
    Q_OBJECT
public:
    static constexpr int BREITE = 550;
    static constexpr int HOEHE = 270;

    explicit Karte(QWidget* parent = nullptr);
    const QPixmap& bild() const { return bild_; }
    QSize sizeHint() const override { return {BREITE, HOEHE}; }

signals:
    // After every drawing of the map.
    void gezeichnet();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap bild_;
};

} // namespace sudko::ui
