#include "screens/cursus/detail/EcrAffCursus.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"

namespace orv {

TFicheAffichageCursus::TFicheAffichageCursus(QWidget* AProprietaire, IMondeDetailCursus& AMonde)
    : TFicheAffichageDetail(AProprietaire, AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
}

void TFicheAffichageCursus::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageCursus>(ARegistre, NomClasse, AMonde);
}

std::vector<uint32_t> TGenreFicheAffCursus::Selectionnes(TMonde& AMonde)
{
    return AMonde.CursusSelectionnes();
}

const std::vector<uint32_t>& TGenreFicheAffCursus::Affiches(const TTable& ATable)
{
    return ATable.CursusSelectionnes();
}

QString TGenreFicheAffCursus::NomElement(TMonde& AMonde, uint32_t ANumero)
{
    return TStrCursus(AMonde.Cursus()).StrNomCursusSelonConfig(ANumero, TypeGenreAffichage::GA_Liste);
}

QString TGenreFicheAffCursus::TexteNombre(TMonde& AMonde, int32_t ANombre)
{
    return AMonde.TexteNombreCursus(ANombre);
}

void TGenreFicheAffCursus::MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& ACursus)
{
    AMonde.MettreAJourLignesCursus(ACursus);
}

QString TGenreFicheAffCursus::TexteFantome(const TLigne& ALigne)
{
    return !ALigne.Module.isEmpty() ? ALigne.Module : ALigne.NomEtCouleurMatiere.Nom;
}

bool TGenreFicheAffCursus::RenommableEnPlace(const TTable& ATable, int32_t ARang)
{
    const TLigne* L = ATable.GetElementDeLigne(ARang);
    return L && L->EstLigneLibelleAuChoix && L->EstApportHorsModule && !ATable.LaLignePrecedenteALaMemeMatiere(ARang);
}

bool TGenreFicheAffCursus::ModifiableParMenu(const TLigne& ALigne)
{
    return ALigne.EstApportHorsModule;
}

std::vector<uint32_t> TGenreFicheAffCursus::EntreesModifiables(const TTable& ATable)
{
    return ATable.GetMatiereCursusHMSelectionnes();
}

std::vector<uint32_t> TGenreFicheAffCursus::LibellesModifiables(const TTable& ATable)
{
    return ATable.GetLibellesHMSelectionnes();
}

bool TGenreFicheAffCursus::Enlever(TMonde& AMonde, const TTable& ATable)
{
    return AMonde.EnleverDuCursus(ATable.GetCursusSelectionnes(), ATable.GetModulesSelectionnes(),
                                  ATable.GetMatiereCursusHMSelectionnes(), ATable.GetLibellesHMSelectionnes());
}

} // namespace orv
