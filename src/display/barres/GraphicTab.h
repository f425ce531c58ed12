#pragma once
// One tab of a bar: the display object it shows, drawn by the program in a shape whose outline
// is also the widget's mask, so that a press or a hover counts only inside the drawn tab. Its
// right side is one curve. Resting on it opens the menu of its object's descendants.

#include <QFont>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orv {

class TObjetAffichage;
class TSXControleCollectionAffichage;
class TSXPopupMenu;

enum class EnumDrawTexte { DT_Nom, DT_NomCourt };

class TGraphicTab : public QWidget
{
public:
    TGraphicTab(TSXControleCollectionAffichage* ABarre, TObjetAffichage* AObjet);
    ~TGraphicTab() override;

    TObjetAffichage* ObjetAffichage() const { return FObjetAffichage; }
    TSXControleCollectionAffichage* Barre() const { return FBarre; }
    const QString& Texte() const { return FTexte; }
    void SetTexte(const QString& ATexte);
    // Its object is the current one of its collection.
    bool EstCourant() const;
    bool SourisDessus() const { return FMouseOn; }
    bool Presse() const { return FButtonDown; }
    bool EnDestruction() const { return FDestruction; }

    // The text of a mode: the short name falls back on the name.
    QString TexteSelonMode(EnumDrawTexte AMode) const;
    virtual int LargeurSelonMode(EnumDrawTexte AMode) const;
    // The outline in the tab's own coordinates, for its size.
    virtual QPainterPath Forme() const;
    // APoint in global coordinates.
    bool PointDansOnglet(const QPoint& APoint) const;
    // A band outside the tab where the mouse may go without closing its menu.
    virtual bool IsPointInZoneProcheToleree(const QPoint& APoint) const;
    // Where the menu opens, in global coordinates.
    virtual QPoint PositionMenu() const;
    virtual void CliquerOnglet();
    // The menu of the object's visible descendants, opened under the tab when APoint (global)
    // is in the tab. The menu frees itself once closed.
    void OuvrirMenu(const QPoint& APoint);
    TSXPopupMenu* MenuOuvert() const;

    // The mouse came in or went out (also called by the hover timer).
    void Entrer();
    void Quitter();

protected:
    virtual QColor CouleurSurvol() const;
    // The text's top-left corner in the painting.
    virtual QPoint PositionTexte(const QFontMetrics& AMetriques) const;
    virtual void PeindreDecor(QPainter&) {}
    QFont PoliceCourante() const;
    bool BarreEtOngletActifs() const;

    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    TSXPopupMenu* CreerMenu();
    void AjouterEntreesMenu(QWidget* AMenu, TObjetAffichage& AObjet);
    void EntreeMenuClick(TObjetAffichage* AObjet);

    TObjetAffichage* FObjetAffichage;
    TSXControleCollectionAffichage* FBarre;
    QString FTexte;
    bool FButtonDown = false;
    bool FMouseOn = false;
    bool FDestruction = false;
    QPointer<QWidget> FMenu;
};

} // namespace orv
