/*
 * Writes and reads the families of timetable elements for one genre. On export, a rank picks a
 * family and the element's relations give the sub-families to write; the column names and the
 * values use the same rank order, so a column matches its content. On import, a text is resolved
 * family first, then sub-family, then relation, because each step needs the number found by the
 * one before. The base and the context are lent and have to be set before use: without them
 * nothing is written or attached.
 */
#include "exchange/ov/champs/ChampsFamillesOV.h"

#include "domain/matieres/Famille.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/recherche/RechercheFamilles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

namespace orv {

TChampExportFamillesOV::TChampExportFamillesOV(const QString& ANom, const QString& AColonne, TypeGenreFamilles AGenre)
    : TChampExportFamille(ANom, AColonne), FGenre(AGenre)
{
}

TChampExportFamillesOV::~TChampExportFamillesOV() = default;

int32_t TChampExportFamillesOV::InitialiserNombreFamille()
{
    return FBase == nullptr ? 0 : int32_t(FBase->XiFamille()->NombreArticlesDuGenre(FGenre));
}

QStringList TChampExportFamillesOV::InitialiserSousChamps(const TOptionsFormatImportExport& AOptions)
{
    QStringList noms;
    if (FBase == nullptr || AOptions.OptionListe() != TypeFormatExportListe::tfelUneParColonne)
        return noms;
    const int32_t nombre = InitialiserNombreFamille();
    for (int32_t rang = 1; rang <= nombre; ++rang) {
        TypeFamille famille;
        const uint32_t numero = FBase->XiFamille()->NumeroFamilleDuRangDansLeGenre(uint32_t(rang), FGenre);
        // A family that cannot be read still takes an empty name, since leaving it out would shift
        // the following names to the wrong rank.
        noms << (numero != 0 && FBase->XiFamille()->TryGet(numero, famille) ? famille.Nom : QString());
    }
    return noms;
}

ListeString TChampExportFamillesOV::GetValeurParRang(uint32_t ANumRessource, int32_t ARang)
{
    ListeString valeurs;
    if (FBase == nullptr || ANumRessource == 0)
        return valeurs;
    const int32_t nombre = InitialiserNombreFamille();
    // A rank from 1 to the number of families is used as it is; another one gives way to the
    // user's rank. With 2 families, rank 9 and a user rank of 2 read the second family, while a
    // user rank of 0 reads none.
    const int32_t rang = ARang >= 1 && ARang <= nombre ? ARang : FRangUtilisateur;
    const uint32_t numeroFamille =
        rang >= 1 ? FBase->XiFamille()->NumeroFamilleDuRangDansLeGenre(uint32_t(rang), FGenre) : 0;
    TypeFamille famille;
    if (numeroFamille == 0 || !FBase->XiFamille()->TryGet(numeroFamille, famille))
        return valeurs;
    for (const uint32_t n : FBase->XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ANumRessource, FGenre)) {
        TypeRelationFamille relation;
        TypeSousFamille sousFamille;
        // The relations of the genre cover its various families, so those of another family are
        // passed over, as are sub-families that are unreadable or have no name.
        if (!FBase->XiRelationFamille()->TryGet(n, relation) || relation.NumeroFamille != numeroFamille ||
            !FBase->XiSousFamille()->TryGet(relation.NumeroSousFamille, sousFamille) || sousFamille.Nom.isEmpty())
            continue;
        valeurs.Ajouter(QLatin1Char('<') + famille.Nom + QLatin1Char('>') + sousFamille.Nom);
    }
    return valeurs;
}

TChampImportFamillesOV::TChampImportFamillesOV(const QString& ANom, bool AEstObligatoire, TypeGenreFamilles AGenre)
    : TChampImportFamille(ANom, AEstObligatoire), FGenre(AGenre)
{
}

TChampImportFamillesOV::~TChampImportFamillesOV() = default;

void TChampImportFamillesOV::CreerEtAssocierFamille(const QString& AFamille, uint32_t ARessource)
{
    if (FContexte == nullptr)
        return;
    QString nomFamille;
    QString nomSousFamille;
    DecomposerFamille(AFamille, nomFamille, nomSousFamille);
    // Leaving before the first look-up keeps a text such as "<Vide>" from creating a family with
    // nothing in it.
    if (nomSousFamille.isEmpty())
        return;
    if (nomFamille.isEmpty())
        nomFamille = Txt_(u"EcrImportFamilleNonDesigne");
    const TypeReponseRecherche famille = TrouverOuCreerFamille(*FContexte, nomFamille, FGenre);
    if (famille.Numero == 0)
        return;
    // The family is counted before the sub-family is looked for, so it stays counted when the next
    // step fails.
    FNbCreationFamille += famille.Cree ? 1 : 0;
    const TypeReponseRecherche sousFamille = TrouverOuCreerSousFamille(*FContexte, nomSousFamille, famille.Numero, FGenre);
    if (sousFamille.Numero == 0)
        return;
    FNbCreationSousFamille += sousFamille.Cree ? 1 : 0;
    (void)TrouverOuCreerRelationFamille(*FContexte, famille.Numero, sousFamille.Numero, ARessource, FGenre);
}

} // namespace orv
