#pragma once
// TFicheParametresListeIntercours: the settings page of the gaps between courses. It sets the
// minimum spacing between two courses of a class and of a teacher, up to four daily breaks put
// on a grid of the day's places (a box switches each on, a list or a drag of its bar chooses
// its place; no two active breaks share a place, and breaks are switched off from the last
// one), and whether courses gather around the half-day or as early as possible. The values are
// the lunch-break block's: read from the base and changed through the lunch-break service, one
// call for each change; a refused call puts the page back on the base's values and says why.
// Switching the first break shows or hides the pause column of the course lists. Only an
// administrator of the profile, on a connection that may modify the base, changes anything.
//
//   TContexteFicheIntercours c{&monde, [](bool AVisible) { ... }};
//   auto* page = TImplFrameAffichage::Construire<TFicheParametresListeIntercours>(onglet, c);
//
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPoint;
class QRadioButton;

namespace orv {

class IMondeParametresEtablissement;
class TRegistreClassesCadres;
class TSXCustomGrille;

struct TContexteFicheIntercours
{
    // The base's time grid, lunch-break block and service, rights and messages (required,
    // outlives the page).
    IMondeParametresEtablissement* Monde = nullptr;
    // The course lists' "ColCoursRespecterPause" column follows the first break: shown (true)
    // or hidden, and the current course list laid out again.
    std::function<void(bool AVisible)> ColonneRespecterPause;
};

// The page's dimensions, in pixels.
struct TDimensionsIntercours
{
    int HauteurLigne = 14;
    int MargeBarre = 26;
    int HauteurBarre = 5;
    int LargeurMarqueur = 25;
};

class TFicheParametresListeIntercours : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeIntercours";
    static constexpr int NombrePauses = 4;
    // The stored place of a break that has none.
    static constexpr uint32_t AucunePlace = 255;

    TFicheParametresListeIntercours(QWidget* AProprietaire, const TContexteFicheIntercours& AContexte,
                                    const TDimensionsIntercours& ADimensions = {});
    ~TFicheParametresListeIntercours() override;

    // Registers the class under its name, its pages made over AContexte (whose world outlives
    // the registration).
    static void Enregistrer(TRegistreClassesCadres& ARegistre, const TContexteFicheIntercours& AContexte);

    // Reads the block again and shows it.
    void ChargerEtat();

    // The place whose label is entry AEntree of the combo (-1 when none), and the entry that
    // shows APlace (-1 when none).
    static int32_t PlaceDuLibelle(const QComboBox* ACombo, int AEntree);
    static int EntreeDeLaPlace(const QComboBox* ACombo, uint32_t APlace);

    // The controls, for the tests and the built-in tests; breaks from 1.
    QComboBox* ComboBoxEspacementMinimumClasse() const;
    QComboBox* ComboBoxEspacementMinimumProfesseur() const;
    QCheckBox* BtnPause(int APause) const;
    QComboBox* ComboBoxPause(int APause) const;
    QFrame* BarrePause(int APause) const;
    QRadioButton* RadioButtonAutourDemiJournee() const;
    QRadioButton* RadioButtonAuPlusTotJournee() const;
    TSXCustomGrille* GrillePause() const;
    // The row a bar stands on, and where a row's top shows in the grid's view.
    uint32_t LigneDeBarre(const QWidget* ABarre) const;
    int YDeLigne(uint32_t ALigne) const;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    struct TPrive;
    Possede<TPrive> F;

    void BtnPauseClick(int APause);
    void ComboBoxPauseChange(int APause);
    void ComboBoxEspacementMinimumClasseClick();
    void ComboBoxEspacementMinimumProfesseurClick();
    void RadioButtonAutourDemiJourneeClick();
    void PreparerGrillePauses();
    void PlacerMarqueursDemiPension();
    // Answers false when a place moved by a collision was refused (the page was reloaded).
    bool RemplirCombosPauses();
    void PlacerBarresPauses();
    void CommencerGlisser(int APause, const QPoint& APointGrille);
    void Glisser(const QPoint& APointGrille);
    void TerminerGlisser();
    // After a refused call: the reason told, the page back on the base's values.
    void Refuse(const QString& ARaison);
    QString LibellePlace(uint32_t APlace) const;
};

} // namespace orv
