#pragma once
// A sort cursor of the skinned list: a small arrow, optionally followed by a label, standing in
// the sort panel above the column by which the screen sorts (cursor 1 the main key, cursor 2 the
// second). The user drags it along the panel; dropping it on its own column asks for the order
// to be inverted. The cursor only reports: the screen sorts.

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace orv {

class TSXSkinListe;

class TCurseurTri : public QWidget
{
public:
    // The gap between the arrow and the label.
    static constexpr int EcartImageLibelle = 3;

    TCurseurTri(QWidget* APanneau, int ANumeroTri, TSXSkinListe* AListe, const QImage& AImage);

    int NumeroTri() const { return FNumeroTri; }
    const QString& Libelle() const { return FLibelle; }
    // Shows the label for a non-empty text, and places the cursor again.
    void SetLibelle(const QString& ATexte);
    // The column definition pointed at (0: none). Setting a hidden or forbidden column takes the
    // nearest shown one before it in the column order (after it when none is before); a change,
    // or any setting while the list asks for an inversion, is reported to the list.
    int32_t NumeroColonne() const { return FNumeroColonne; }
    void SetNumeroColonne(int32_t ANumero);
    QString NomColonne() const;
    // An unknown name changes nothing.
    void SetNomColonne(const QString& ANom);
    // The column the cursor may not take during an adjustment (0: none).
    int32_t ColonneInterdite = 0;
    void SetImage(const QImage& AImage);
    int LargeurImage() const { return FImage.width(); }
    // Over the column: the arrow centred on it, the width of the arrow and the label.
    void Placer();
    bool Glisse() const { return FDragging; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvent) override;

private:
    // The arrow's centre for a mouse at AX, kept inside the panel; AAvecDefilement scrolls the
    // list's columns when the cursor reaches an end.
    int CentreBorne(int AX, bool AAvecDefilement);

    TSXSkinListe* FSXSkinListe;
    QImage FImage;
    QString FLibelle;
    int FNumeroTri;
    int32_t FNumeroColonne = 0;
    bool FDragging = false;
    int X0 = 0;
};

} // namespace orv
