#pragma once
// TMondeImpCoursDeRessourceProgramme: what the print dialog of the courses of a resource asks,
// answered over the open base, the courses-of-a-resource display's world (its table, level,
// period and selection) and the timetable print dialogs' world of the program (rights, printers,
// file dialogs, common options, lists of the base, period, the mail sender). Made with the
// display's world of each base.
//
//   TMondeImpCoursDeRessourceProgramme monde(base, parametres, table, etat, selection, emploi, actualiser);
//   TFicheImpCoursDeRessource fiche(monde, fenetre);
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/MondeImpressionSurEmploiProgramme.h"
#include "screens/impression/coursderessource/MondeImpCoursDeRessource.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TCoursDeRessourceProgramme;
class TMondeImpressionEmploiProgramme;
class TParametresUtilisateur;
struct TEtatCoursDeRessource;

class TMondeImpCoursDeRessourceProgramme final : public TMondeImpressionSurEmploiProgramme<IMondeImpCoursDeRessource>
{
public:
    // All outlive the world; AEmploi answers the timetable print world (null between bases),
    // ASelection the resources selected in the current list, AActualiser rebuilds the display.
    TMondeImpCoursDeRessourceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                       TCoursDeRessourceProgramme& ATable, TEtatCoursDeRessource& AEtat,
                                       std::function<std::vector<uint32_t>()> ASelection,
                                       std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                       std::function<void()> AActualiser);
    ~TMondeImpCoursDeRessourceProgramme() override;

    // The timetable print world is there.
    bool Disponible() const { return FEmploi && FEmploi(); }

    TypeGenreListe GenreListe() const override;
    std::vector<uint32_t> Ressources(TypeChoixDonneesImp AChoix, bool AOrdreAffichage) override;
    // The list's counts of its extraction and of all, the display's selection counted by kind.
    TypeDecompteDonneesImp Decompte() override;
    TEtatAffichageImpCoursDeRessource EtatAffichage() override;
    TAnneeCalendrier Annee() override;
    Possede<ISourcesImpCoursDeRessource> CreerSources(const TOptionsEmailOV* AOptionsEmail) override;
    Possede<TCibleRapportMailImprimante> CreerCibleEmail(TRapportOldListeOV& ARapport) override;
    bool DialogueEmail(TOptionsEmailOV& AOptions, bool APourPromotion) override;
    QString NomDocument(const TypeRessourceImp& ARessource) override;
    bool AvecSitesActifs() const override;
    IPeriodeImpression& Periode() override;
    void ActualiserAffichage() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TCoursDeRessourceProgramme& FTable;
    TEtatCoursDeRessource& FEtat;
    std::function<std::vector<uint32_t>()> FSelection;
    std::function<void()> FActualiser;
};

} // namespace orv
