#pragma once
// TPageParametresListe: what the list preference pages share. A page is a column of titled
// groups: the occupancy options (total or partial occupancy, public holidays, unplaced courses),
// the defaults of new data typed in place, and the field choosers, each shown for the lists, the
// course sheet and the grids. Every change is stored at once; the occupancy options recompute
// the rates and refresh the lists that show them.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/preferences/ImplFrameAffichagePreference.h"
#include "screens/preferences/ContextePreferencesListes.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinFrame;
class TSXSkinRadioButton;

// The in-place inputs' bounds of a default count (capacity, head-count).
inline constexpr int32_t EffectifParDefautMaximum = 9999;

class TPageParametresListe : public TImplFrameAffichagePreference
{
public:
    ~TPageParametresListe() override;

    // ---- occupancy (pages of rooms, promotions, groupings and teachers)
    // ATag 1: total occupancy, 2: partial.
    void RadioBtnOccupationClick(int ATag);
    void CheckBoxOccupationJoursFeriesClick();
    void CheckBoxOccupationCoursNonPlacesClick();

    TSXSkinRadioButton* RadioBtnOccupationTotale = nullptr;
    TSXSkinRadioButton* RadioBtnOccupationPartielle = nullptr;
    TSXSkinCheckBox* CheckBoxOccupationJoursFeries = nullptr;
    TSXSkinCheckBox* CheckBoxOccupationCoursNonPlaces = nullptr;

    // The field choosers of the page, in creation order (owned by the page).
    const std::vector<TSXSkinFrame*>& Choix() const { return FChoix; }

protected:
    // AOnglet: the tab of the list the page is about ("SALLES"…), empty for none.
    TPageParametresListe(QWidget* AProprietaire, const TContextePreferencesListes& AContexte, const QString& AOnglet);

    QLabel* AjouterTitre(const char* ANom, const char16_t* ACle, const QString& ADefaut);
    // A titled group; its content goes into the layout answered.
    QVBoxLayout* AjouterGroupe(const char* ANom, const char16_t* ACle, const QString& ADefaut);
    void AjouterOccupation(const char16_t* ACleTitre, const QString& ADefaut, bool AAvecCoursNonPlaces);
    // A chooser per place (the lists only, or the lists, the course sheet and the grids), each
    // under its heading, side by side in the group.
    using TFabriqueChoix = std::function<TSXSkinFrame*(TypeGenreAffichage AGenre)>;
    void AjouterChoix(QVBoxLayout* AGroupe, bool ATroisLieux, const TFabriqueChoix& AFabrique);
    // A titled group of choosers, each a TFrame over the page's display settings for its place.
    template <class TFrame>
    QVBoxLayout* AjouterGroupeChoix(const char* ANom, const char16_t* ACle, const QString& ADefaut, bool ATroisLieux)
    {
        QVBoxLayout* groupe = AjouterGroupe(ANom, ACle, ADefaut);
        AjouterChoix(groupe, ATroisLieux, [this](TypeGenreAffichage AGenre) -> TSXSkinFrame* {
            return FairePossede<TFrame>(this, *F.Affichage, AGenre).release(); // owned by the page
        });
        return groupe;
    }
    // A label and the panel that shows a value and opens its in-place input.
    TSXbsSkinButton* AjouterSaisie(QVBoxLayout* AGroupe, const char* ANomLibelle, const char16_t* ACle,
                                   const QString& ADefaut, const char* ANomPanneau);
    TSXSkinCheckBox* AjouterCase(QVBoxLayout* AGroupe, const char* ANom, const char16_t* ACle, const QString& ADefaut);
    TSXSkinRadioButton* AjouterRadio(QWidget* AParent, QVBoxLayout* AGroupe, const char* ANom, const char16_t* ACle,
                                     const QString& ADefaut);
    void Terminer();

    bool SaisirEntier(QWidget* APanneau, int32_t AMin, int32_t AMax, int32_t& AValeur);
    bool SaisirDuree(QWidget* APanneau, int32_t& AMinutes);

    TContextePreferencesListes F;
    QVBoxLayout* FDisposition = nullptr;
    QString FOnglet;
    std::vector<TSXSkinFrame*> FChoix;

private:
    void ApresOccupation(bool ARafraichirOccupation);
};

} // namespace orv
