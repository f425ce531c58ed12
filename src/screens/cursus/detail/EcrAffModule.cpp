#include "screens/cursus/detail/EcrAffModule.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/textes/RecherchesCursus.h"

namespace orv {

TFicheAffichageModule::TFicheAffichageModule(QWidget* AProprietaire, IMondeDetailModule& AMonde)
    : TFicheAffichageDetail(AProprietaire, AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
}

void TFicheAffichageModule::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageModule>(ARegistre, NomClasse, AMonde);
}

std::vector<uint32_t> TGenreFicheAffModule::Selectionnes(TMonde& AMonde)
{
    return AMonde.ModulesSelectionnes();
}

const std::vector<uint32_t>& TGenreFicheAffModule::Affiches(const TTable& ATable)
{
    return ATable.ModulesAffiches();
}

QString TGenreFicheAffModule::NomElement(TMonde& AMonde, uint32_t ANumero)
{
    return NomModuleSelonParametres(AMonde.Cursus(), ANumero, TypeGenreAffichage::GA_Liste);
}

QString TGenreFicheAffModule::TexteNombre(TMonde& AMonde, int32_t ANombre)
{
    return AMonde.TexteNombreModules(ANombre);
}

void TGenreFicheAffModule::MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& AModules)
{
    AMonde.MettreAJourLignesModules(AModules);
}

QString TGenreFicheAffModule::TexteFantome(const TLigne& ALigne)
{
    return ALigne.NomEtCouleurMatiere.Nom;
}

bool TGenreFicheAffModule::RenommableEnPlace(const TTable& ATable, int32_t ARang)
{
    const TLigne* L = ATable.GetElementDeLigne(ARang);
    const TLigne* precedente = ATable.GetElementDeLigne(ARang - 1);
    return L && L->EstLigneLibelleAuChoix && !(precedente && precedente->EstLigneLibelleAuChoix);
}

std::vector<uint32_t> TGenreFicheAffModule::EntreesModifiables(const TTable& ATable)
{
    return ATable.GetMatiereCursusSelectionnes();
}

std::vector<uint32_t> TGenreFicheAffModule::LibellesModifiables(const TTable& ATable)
{
    return ATable.GetLibellesMatiereCursusSelectionnes();
}

bool TGenreFicheAffModule::Enlever(TMonde& AMonde, const TTable& ATable)
{
    return AMonde.SupprimerApportsMatieres(ATable.GetMatiereCursusSelectionnes(), ATable.GetLibellesMatiereCursusSelectionnes());
}

} // namespace orv
