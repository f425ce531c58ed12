#pragma once
// TFicheImpGroupeEleve: the dialog, on the base of the prints of the students of resources
// (TFicheImpElevesDeRessources), that prints the
// students of groups: one list per group under its name and head count (optionally one list per
// page), or one list of all their students with a groups column. Its columns are fixed (no
// column list): the name, the birth date and the classes, with the TD, options and e-mail the
// user ticks. Its five options are saved with the report's ("AvecUneListeParGroupe",
// "AvecUneListeParPage", "AvecColTD", "AvecColOption", "AvecColEmail"); one list per page is
// offered only with one list per group. A target making one document per resource forces both
// layout options on for its run, the user's choice given back afterwards, also on failure.
// The rows are those of the students of resources (TTableImpressionDiplomeEleve), paginated by
// the dialog; the world is that of the students of promotions, answering with groups.
//
//   TFicheImpGroupeEleve fiche(monde, fenetre);
//   fiche.Init({"GROUPES", "LISTEELEVES"}, reglages, nullptr, QStringLiteral("ImpGroupeEleve"));
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "printing/panneauliste/GestionnaireColonnes.h"
#include "screens/impression/listes/FicheImpElevesDeRessources.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

namespace orv {

class IMondeImpressionDiplomeEleve;
class TImprimableGroupeEleve;

inline constexpr char NomClasseFicheImpGroupeEleve[] = "TFicheImpGroupeEleve";

class TFicheImpGroupeEleve : public TFicheImpElevesDeRessources<TImprimableGroupeEleve, TGestionnaireColonnes>
{
public:
    // The world (of groups) outlives the dialog. The groups are counted here.
    explicit TFicheImpGroupeEleve(IMondeImpressionDiplomeEleve& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpGroupeEleve() override;

    void CheckBoxColonneClick();

    bool UneListeParGroupe() const { return UneListeParRessource(); }

    TSXSkinGroupBox* GroupBoxColonneOptionnelle = nullptr;
    TSXSkinCheckBox* CheckBoxColTD = nullptr;
    TSXSkinCheckBox* CheckBoxColOption = nullptr;
    TSXSkinCheckBox* CheckBoxColEmail = nullptr;

protected:
    // None: the columns are the screen's.
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    void RemplirLignes(TTableImpressionDiplomeEleve& ATable) override;
    void AfficherOptions() override;
    void LireOptions(const TProprietes& AReglages) override;
    void EcrireOptions(TProprietes& AReglages) override;

private:
    bool FAvecTD = true;
    bool FAvecOption = true;
    bool FAvecEmail = false;
};

} // namespace orv
