#pragma once
// IParametresAffichagePlanning: what the field-choice frames, the course information order frame
// and the planning configuration dialog read and write of the connected user's settings. Every
// writer stores at once; the field and sort writers keep only a value that passes their rules
// and say whether they stored it, so that a frame can show the stored state again after a
// refusal. TParametresAffichagePlanningUtilisateur answers it over the user's settings of the
// open base; the tests answer it with a fake that can refuse.
//
//   TParametresAffichagePlanningUtilisateur parametres(base.ParametresUtilisateur());
//   TFrameChoixChampsAffichageEnseignants frame(hote, parametres, TypeGenreAffichage::GA_Grille);
//
// Threads: the user-interface thread only.
//
// `screens/planning/config` holds how timetables are drawn as each user likes: the field-choice
// frames of resource labels, the course information order frame over that same table, the planning
// configuration dialog and the column widenings of lists, with the grid position and the direct
// entry of hour labels over a grid's row title. What they read and write of the connected user's
// settings goes through `IParametresAffichagePlanning`, answered over `TParametresUtilisateur` by
// `TParametresAffichagePlanningUtilisateur` and by a fake that can refuse a write in the tests; a
// frame whose write is refused shows the stored state again.

#include "domain/temps/JourOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TParametresUtilisateur;
enum class TypeGenreAffichageCouleurCours : uint8_t;
enum class TypeNumeroOrdreSeance : uint8_t;

struct IParametresAffichagePlanning
{
    virtual ~IParametresAffichagePlanning() = default;

    // ---- resource labels and their sort fields
    virtual TypeParametresAffichage LireChampsLibelleAffichage(TypeCategorieRessource ACategorie,
                                                               TypeGenreAffichage AGenre) const = 0;
    virtual bool EcrireChampsLibelleAffichage(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                              const TypeParametresAffichage& AChamps) = 0;
    virtual TypeParamsChampTri DonnerChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const = 0;
    virtual bool EcrireChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                 const TypeParamsChampTri& ATri) = 0;
    // The open base's sites are active.
    virtual bool SitesActifs() const = 0;

    // ---- course blocks
    virtual TypeGenreAffichageCouleurCours GenreAffichageCouleurCours() const = 0;
    virtual void SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur) = 0;
    virtual TypeNumeroOrdreSeance AfficherNumeroOrdreSessionCours() const = 0;
    virtual void SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance AValeur) = 0;

    // ---- plannings
    virtual TypeJourOV PremierJourPlanning() const = 0;
    // A day that is not worked becomes the first working day.
    virtual void SetPremierJourPlanning(TypeJourOV AJour) = 0;
    virtual TypeJourOV DernierJourPlanning() const = 0;
    // A day that is not worked becomes the last working day.
    virtual void SetDernierJourPlanning(TypeJourOV AJour) = 0;
    virtual int32_t NombreJoursPlanning() const = 0;
    // At most the number of working days.
    virtual void SetNombreJoursPlanning(int32_t AValeur) = 0;
    virtual int32_t NombreSemainePlanning() const = 0;
    virtual void SetNombreSemainePlanning(int32_t AValeur) = 0;
    virtual int32_t NombreRessourcePlanning() const = 0;
    virtual void SetNombreRessourcePlanning(int32_t AValeur) = 0;
    virtual bool AfficherLesJoursVerticalementPlanning() const = 0;
    virtual void SetAfficherLesJoursVerticalementPlanning(bool AValeur) = 0;
    virtual bool AfficherLesJoursVerticalementOZM() const = 0;
    virtual void SetAfficherLesJoursVerticalementOZM(bool AValeur) = 0;
    virtual bool AffichageHintDatePlanningHebdommadaire() const = 0;
    virtual void SetAffichageHintDatePlanningHebdommadaire(bool AValeur) = 0;
    virtual bool AffichageDureePlanningHebdommadaire() const = 0;
    virtual void SetAffichageDureePlanningHebdommadaire(bool AValeur) = 0;

    // ---- the base's week
    // The working days in grid order (from Monday).
    virtual std::vector<TypeJourOV> JoursOuvres() const = 0;

    // Redraws the current display of the main window (after a change of the order numbers).
    virtual void ActualiserAffichageCourant() = 0;
};

// Over the user's settings of the open base. AActualiser redraws the main window's current
// display; none does nothing.
class TParametresAffichagePlanningUtilisateur final : public IParametresAffichagePlanning
{
public:
    explicit TParametresAffichagePlanningUtilisateur(TParametresUtilisateur& AParametres,
                                                     std::function<void()> AActualiser = {});

    TypeParametresAffichage LireChampsLibelleAffichage(TypeCategorieRessource ACategorie,
                                                       TypeGenreAffichage AGenre) const override;
    bool EcrireChampsLibelleAffichage(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                      const TypeParametresAffichage& AChamps) override;
    TypeParamsChampTri DonnerChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre) const override;
    bool EcrireChampsTri(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                         const TypeParamsChampTri& ATri) override;
    bool SitesActifs() const override;
    TypeGenreAffichageCouleurCours GenreAffichageCouleurCours() const override;
    void SetGenreAffichageCouleurCours(TypeGenreAffichageCouleurCours AValeur) override;
    TypeNumeroOrdreSeance AfficherNumeroOrdreSessionCours() const override;
    void SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance AValeur) override;
    TypeJourOV PremierJourPlanning() const override;
    void SetPremierJourPlanning(TypeJourOV AJour) override;
    TypeJourOV DernierJourPlanning() const override;
    void SetDernierJourPlanning(TypeJourOV AJour) override;
    int32_t NombreJoursPlanning() const override;
    void SetNombreJoursPlanning(int32_t AValeur) override;
    int32_t NombreSemainePlanning() const override;
    void SetNombreSemainePlanning(int32_t AValeur) override;
    int32_t NombreRessourcePlanning() const override;
    void SetNombreRessourcePlanning(int32_t AValeur) override;
    bool AfficherLesJoursVerticalementPlanning() const override;
    void SetAfficherLesJoursVerticalementPlanning(bool AValeur) override;
    bool AfficherLesJoursVerticalementOZM() const override;
    void SetAfficherLesJoursVerticalementOZM(bool AValeur) override;
    bool AffichageHintDatePlanningHebdommadaire() const override;
    void SetAffichageHintDatePlanningHebdommadaire(bool AValeur) override;
    bool AffichageDureePlanningHebdommadaire() const override;
    void SetAffichageDureePlanningHebdommadaire(bool AValeur) override;
    std::vector<TypeJourOV> JoursOuvres() const override;
    void ActualiserAffichageCourant() override;

private:
    TParametresUtilisateur& FParametres;
    std::function<void()> FActualiser;
};

} // namespace orv
