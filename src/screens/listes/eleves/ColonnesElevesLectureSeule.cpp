#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"

#include <QComboBox>

namespace orv {

void MettreAJourColonnesElevesLectureSeule(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde,
                                           bool AUniquementLeTri, const TDispositionListeEtudiants& ADisposition,
                                           TAffichageListeEtudiant* ATable)
{
    MettreAJourColonnesEleves(AListe, AMonde.Catalogue(), AMonde.ClasseResolution(), AMonde.ColonneTri(1),
                              AMonde.ColonneTri(2), AUniquementLeTri, ADisposition);
    // Nothing is edited here, whatever the catalogue says.
    TOzMStringList* grille = AListe.Liste();
    for (int32_t c = 1; c <= grille->ColCount(); ++c)
        if (auto* colonne = dynamic_cast<TInfoColonneOVListeEtudiant*>(grille->Colonne(grille->NumeroColonneAffichee(c))))
            colonne->Editable = false;
    if (!ATable)
        return;
    ATable->SetColTri1(AMonde.ColonneTri(1));
    ATable->SetColTri2(AMonde.ColonneTri(2));
    TEnsembleColonnesLignes visibles;
    for (TypeColonneEleve c : ColonnesElevesVisibles(AMonde.Catalogue()))
        visibles.Inclure(c);
    ATable->SetColElevesVisibles(visibles);
}

void RemplirComboFamillesEleves(QComboBox& ACombo, std::vector<uint32_t>& AIdents, IMondeElevesDePromotions& AMonde)
{
    ACombo.clear();
    AIdents.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = AMonde.FamillesDEleves();
    int32_t index = -1;
    const uint32_t ident = AMonde.IdentFamillePourCumul();
    for (const auto& [identFamille, nom] : familles) {
        if (identFamille == ident)
            index = int32_t(AIdents.size());
        AIdents.push_back(identFamille);
        ACombo.addItem(nom);
    }
    if (index < 0) {
        index = 0;
        AMonde.DefinirIdentFamillePourCumul(familles.empty() ? 0 : familles.front().first);
    }
    ACombo.setCurrentIndex(familles.empty() ? -1 : index);
}

} // namespace orv
