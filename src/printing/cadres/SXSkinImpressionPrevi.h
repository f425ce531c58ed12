#pragma once
// TSXSkinImpressionPrevi: the small panel of a grid print dialog that sketches a printed page
// with the dialog's current settings: the paper in its format and orientation scaled into the
// panel, the margins as dotted lines, the header words and the footer line, and what the page
// holds: timetable grids with their title, legends, rows, columns, extra lines and four sample
// courses in the chosen colouring, planning grids, or the labels of a label sheet. The dialog
// and its frames set the properties; each setter repaints only when the value changes. Nothing
// is read from a base: the only texts are the labels the host gives.
//
//   TSXSkinImpressionPrevi previ(parent);
//   previ.SetItems1({"Lundi", "Mardi"});
//   previ.SetItems2({"8h00", "9h00"});
//   previ.SetFormat(TSXSkinImpressionPrevi::TFormat::Paysage);
//
// Threads: the user-interface thread only.

#include "controls/mobilier/SXSkinPanel.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QFont;
class QPainter;

namespace orv {

// The colouring of the sample courses.
enum class TypeCouleurCoursPrevi : uint8_t
{
    PreviCouleurSans,
    PreviCouleurFondSite,
    PreviCouleurTexteSite,
    PreviCouleurFondMatiere,
    PreviCouleurTexteMatiere,
    PreviCouleurFondClasse,
    PreviCouleurTexteClasse,
    PreviCouleurFondUni,
};

enum class TypeAffichageHorairesPrevi : uint8_t { PreviHorairesSurGrille, PreviHorairesDansCours, PreviHorairesParSequence };

class TSXSkinImpressionPrevi : public TSXSkinPanel
{
public:
    enum class TFormat : uint8_t { Portrait, Paysage };
    // Abscisse: the hours run down the rows and the slices across; Ordonnee: the reverse.
    enum class TOrientation : uint8_t { Abscisse, Ordonnee };
    enum class TTypeDessin : uint8_t { EmploiDuTemps, Planning, PlancheEtiquettes };

    explicit TSXSkinImpressionPrevi(QWidget* AParent = nullptr);

    TFormat Format() const { return FFormat; }
    void SetFormat(TFormat A) { Changer(FFormat, A); }
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation A) { Changer(FOrientation, A); }
    TTypeDessin TypeDessin() const { return FTypeDessin; }
    void SetTypeDessin(TTypeDessin A) { Changer(FTypeDessin, A); }
    // The slice labels (days or resources) and the hour labels, copied.
    const QStringList& Items1() const { return FItems1; }
    void SetItems1(const QStringList& A) { Changer(FItems1, A); }
    const QStringList& Items2() const { return FItems2; }
    void SetItems2(const QStringList& A) { Changer(FItems2, A); }

    bool LegendeGauche() const { return FLegendeGauche; }
    void SetLegendeGauche(bool A) { Changer(FLegendeGauche, A); }
    bool LegendeDroite() const { return FLegendeDroite; }
    void SetLegendeDroite(bool A) { Changer(FLegendeDroite, A); }
    bool LegendeHaut() const { return FLegendeHaut; }
    void SetLegendeHaut(bool A) { Changer(FLegendeHaut, A); }
    bool LegendeBas() const { return FLegendeBas; }
    void SetLegendeBas(bool A) { Changer(FLegendeBas, A); }
    bool DatesParJour() const { return FDatesParJour; }
    void SetDatesParJour(bool A) { Changer(FDatesParJour, A); }
    bool ForcerAvecLegende() const { return FForcerAvecLegende; }
    void SetForcerAvecLegende(bool A) { Changer(FForcerAvecLegende, A); }
    // Right-to-left reading: the labels of the horizontal axis are reversed when it changes.
    bool SensLectureInverse() const { return FSensLectureInverse; }
    void SetSensLectureInverse(bool A);

    // Paper and label sizes, margins and gutters in millimetres.
    int32_t HauteurPage() const { return FHauteurPage; }
    void SetHauteurPage(int32_t A) { Changer(FHauteurPage, A); }
    int32_t LargeurPage() const { return FLargeurPage; }
    void SetLargeurPage(int32_t A) { Changer(FLargeurPage, A); }
    int32_t MargeGauche() const { return FMargeGauche; }
    void SetMargeGauche(int32_t A) { Changer(FMargeGauche, A); }
    int32_t MargeDroite() const { return FMargeDroite; }
    void SetMargeDroite(int32_t A) { Changer(FMargeDroite, A); }
    int32_t MargeBas() const { return FMargeBas; }
    void SetMargeBas(int32_t A) { Changer(FMargeBas, A); }
    int32_t MargeHaut() const { return FMargeHaut; }
    void SetMargeHaut(int32_t A) { Changer(FMargeHaut, A); }
    int32_t GouttiereHorizontale() const { return FGouttiereHorizontale; }
    void SetGouttiereHorizontale(int32_t A) { Changer(FGouttiereHorizontale, A); }
    int32_t GouttiereVerticale() const { return FGouttiereVerticale; }
    void SetGouttiereVerticale(int32_t A) { Changer(FGouttiereVerticale, A); }
    int32_t GrilleLargeur() const { return FGrilleLargeur; }
    void SetGrilleLargeur(int32_t A) { Changer(FGrilleLargeur, A); }
    int32_t GrilleHauteur() const { return FGrilleHauteur; }
    void SetGrilleHauteur(int32_t A) { Changer(FGrilleHauteur, A); }
    // Objects across and down a page; 0 is ignored.
    int32_t NombreX() const { return FNombreX; }
    void SetNombreX(int32_t A);
    int32_t NombreY() const { return FNombreY; }
    void SetNombreY(int32_t A);
    // Kept for the hosts, not drawn.
    int32_t NombreRessources() const { return FNombreRessources; }
    void SetNombreRessources(int32_t A) { Changer(FNombreRessources, A); }
    bool ColorierUneLigneSurDeux() const { return FColorierUneLigneSurDeux; }
    void SetColorierUneLigneSurDeux(bool A) { Changer(FColorierUneLigneSurDeux, A); }

    QColor CouleurFond() const { return FCouleurFond; }
    void SetCouleurFond(QColor A) { Changer(FCouleurFond, A); }
    QColor CouleurMarge() const { return FCouleurMarge; }
    void SetCouleurMarge(QColor A) { Changer(FCouleurMarge, A); }
    QColor CouleurFont() const { return FCouleurFont; }
    void SetCouleurFont(QColor A) { Changer(FCouleurFont, A); }
    QColor CouleurDemiPension() const { return FCouleurDemiPension; }
    void SetCouleurDemiPension(QColor A) { Changer(FCouleurDemiPension, A); }
    QColor CouleurRecreation() const { return FCouleurRecreation; }
    void SetCouleurRecreation(QColor A) { Changer(FCouleurRecreation, A); }
    QColor CouleurFondUni() const { return FCouleurFondUni; }
    void SetCouleurFondUni(QColor A) { Changer(FCouleurFondUni, A); }
    TypeCouleurCoursPrevi CouleurCoursTemoin() const { return FCouleurCoursTemoin; }
    void SetCouleurCoursTemoin(TypeCouleurCoursPrevi A) { Changer(FCouleurCoursTemoin, A); }

    bool PiedDePage() const { return FPiedDePage; }
    void SetPiedDePage(bool A) { Changer(FPiedDePage, A); }
    // The footer text; a painting that has to shorten it to fit keeps the shortened text.
    const QString& LibellePiedDePage() const { return FLibellePiedDePage; }
    void SetLibellePiedDePage(const QString& A) { Changer(FLibellePiedDePage, A); }
    bool AfficheLaDate() const { return FAfficheLaDate; }
    void SetAfficheLaDate(bool A) { Changer(FAfficheLaDate, A); }
    bool AfficheLeNumeroPage() const { return FAfficheLeNumeroPage; }
    void SetAfficheLeNumeroPage(bool A) { Changer(FAfficheLeNumeroPage, A); }
    bool AfficheNomDeLabase() const { return FAfficheNomDeLabase; }
    void SetAfficheNomDeLabase(bool A) { Changer(FAfficheNomDeLabase, A); }
    bool AfficheNomEtablissement() const { return FAfficheNomEtablissement; }
    void SetAfficheNomEtablissement(bool A) { Changer(FAfficheNomEtablissement, A); }
    bool AfficheQuadrillage() const { return FAfficheQuadrillage; }
    void SetAfficheQuadrillage(bool A) { Changer(FAfficheQuadrillage, A); }
    bool AfficheDemiPension() const { return FAfficheDemiPension; }
    void SetAfficheDemiPension(bool A) { Changer(FAfficheDemiPension, A); }
    bool AfficheContourJours() const { return FAfficheContourJours; }
    void SetAfficheContourJours(bool A) { Changer(FAfficheContourJours, A); }
    bool AfficheContourHoraires() const { return FAfficheContourHoraires; }
    void SetAfficheContourHoraires(bool A) { Changer(FAfficheContourHoraires, A); }
    bool AfficheRecreationMatin() const { return FAfficheRecreationMatin; }
    void SetAfficheRecreationMatin(bool A) { Changer(FAfficheRecreationMatin, A); }
    bool AfficheRecreationSoir() const { return FAfficheRecreationSoir; }
    void SetAfficheRecreationSoir(bool A) { Changer(FAfficheRecreationSoir, A); }
    bool AvecGrillesAccolees() const { return FAvecGrillesAccolees; }
    void SetAvecGrillesAccolees(bool A) { Changer(FAvecGrillesAccolees, A); }
    const QString& CommentaireTitre() const { return FCommentaireTitre; }
    void SetCommentaireTitre(const QString& A) { Changer(FCommentaireTitre, A); }
    TypeAffichageHorairesPrevi HorairesAffiches() const { return FHorairesAffiches; }
    void SetHorairesAffiches(TypeAffichageHorairesPrevi A) { Changer(FHorairesAffiches, A); }

    // After each painting.
    std::function<void(TSXSkinImpressionPrevi&)> OnPaintPrevi;

    // What the last painting drew: the page in the panel's pixels (empty without paper), its
    // pixels per millimetre, and the sample courses drawn over every grid.
    QRect RectPage() const { return FRectPage; }
    double Coeff() const { return FCoeff; }
    int32_t NombreTemoinsDessines() const { return FNombreTemoins; }
    // Repaints at once (the hosts that write several properties call it once at the end).
    void Rafraichir() { update(); }

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    template <class T>
    void Changer(T& AChamp, const T& AValeur)
    {
        if (AChamp == AValeur)
            return;
        AChamp = AValeur;
        update();
    }

    void DessinerPage(QPainter& APeintre);
    void DessinerEnteteEtPied(QPainter& APeintre, QRect& AZone);
    void DessinerCellules(QPainter& APeintre, const QRect& AZone);
    void DessinerEtiquettes(QPainter& APeintre, const QRect& AInterieur);
    void DessinerSchemaGrille(QPainter& APeintre, const QRect& ARect, bool AAccolee);
    void DessinerTemoins(QPainter& APeintre, const QList<QRect>& ACellules);
    QFont PoliceSchema(int APoints) const;

    TFormat FFormat = TFormat::Portrait;
    QStringList FItems1;
    QStringList FItems2;
    TOrientation FOrientation = TOrientation::Abscisse;
    TTypeDessin FTypeDessin = TTypeDessin::EmploiDuTemps;
    bool FLegendeGauche = true;
    bool FLegendeDroite = false;
    bool FLegendeHaut = true;
    bool FLegendeBas = false;
    bool FDatesParJour = false;
    bool FForcerAvecLegende = false;
    bool FSensLectureInverse = false;
    int32_t FHauteurPage = 297;
    int32_t FLargeurPage = 210;
    int32_t FMargeGauche = 0;
    int32_t FMargeDroite = 0;
    int32_t FMargeBas = 0;
    int32_t FMargeHaut = 0;
    int32_t FGouttiereHorizontale = 0;
    int32_t FGouttiereVerticale = 0;
    int32_t FGrilleLargeur = 10;
    int32_t FGrilleHauteur = 10;
    int32_t FNombreX = 1;
    int32_t FNombreY = 1;
    int32_t FNombreRessources = 0;
    QColor FCouleurFond = Qt::white;
    QColor FCouleurMarge = Qt::red;
    QColor FCouleurFont = QColor(0, 0, 128);
    QColor FCouleurDemiPension = Qt::green;
    QColor FCouleurRecreation = Qt::yellow;
    TypeCouleurCoursPrevi FCouleurCoursTemoin = TypeCouleurCoursPrevi::PreviCouleurSans;
    bool FPiedDePage = false;
    QString FLibellePiedDePage = QStringLiteral("Pied de page ..........");
    bool FAfficheLaDate = false;
    bool FAfficheLeNumeroPage = false;
    bool FAfficheNomDeLabase = false;
    bool FAfficheNomEtablissement = false;
    bool FAfficheQuadrillage = false;
    bool FAfficheDemiPension = false;
    bool FAfficheContourJours = false;
    bool FAfficheContourHoraires = false;
    bool FAfficheRecreationMatin = false;
    bool FAfficheRecreationSoir = false;
    bool FAvecGrillesAccolees = false;
    QString FCommentaireTitre;
    TypeAffichageHorairesPrevi FHorairesAffiches = TypeAffichageHorairesPrevi::PreviHorairesSurGrille;
    double FCoeff = 0;
    bool FColorierUneLigneSurDeux = false;
    // Light yellow.
    QColor FCouleurFondUni = QColor(0xFF, 0xFF, 0x80);

    QRect FRectPage;
    int32_t FNombreTemoins = 0;
    int32_t FTaillePoliceCourante = 5;
};

} // namespace orv
