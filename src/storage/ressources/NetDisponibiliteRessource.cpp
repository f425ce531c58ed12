/*
 * Moves resource availabilities between their stored records and memory, for the current layout
 * and the one before it. Both readers follow the same steps: find the resource, copy the interval
 * and its weeks, adapt the interval if the base is changing time grid, then leave the article out
 * if its resource number is 0. That number therefore serves as the mark of rejection for a missing
 * resource as well as for a lost interval, and the check on it has to come last.
 */
#include "storage/ressources/NetDisponibiliteRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "timetable/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/ressources/NetRessource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <algorithm>

namespace orv {

namespace {

// In a time-grid conversion, the interval moved to the new grid; the resource becomes 0 when
// nothing of it survives.
void ConvertirDisponibilite(TNetXi& ATable, TypeDisponibiliteRessource& AXi)
{
    // The active state of the base decides: in an ordinary reading the places are left exactly as
    // stored.
    if (!ATable.NetBaseXi() || !ATable.NetBaseXi()->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        return;
    const TParametresTemps* grille = GrilleDeBase(ATable.BaseXi());
    // The two places are changed in place by the call. A base without a grid is treated like an
    // interval that does not survive: the number becomes 0 and the article is left out.
    if (!grille || !ConvertirIntervalleGrille(AXi.PlaceDebut, AXi.PlaceFin, *grille))
        AXi.NumeroRessource = 0;
}

} // namespace

bool TNetDisponibiliteRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DISPONIBILITERESSOURCE"),
                             QStringLiteral("ORV_DISPONIBILITERESSOURCE"));
    // The column is called IDENTARTICLE because the record is shared with the courses; the key
    // ties it to resources here.
    s.Reference(QStringLiteral("IDENTARTICLE"), true, QStringLiteral("FK_DISPONIBILITERESSOURCERESS"),
                QStringLiteral("TXiRessource"));
    s.Chaine(QStringLiteral("GENRE"), 50);
    s.Cardinal(QStringLiteral("PLACEDEBUT"));
    s.Cardinal(QStringLiteral("PLACEFIN"));
    // Added directly to AInfos, as a field type made for week sets, so AInfos must not be null.
    AInfos->AjouterChamp(FairePossede<TStructureChampDomaine>(QStringLiteral("DOMAINEDISPONIBILITE")));
    return true;
}

void TNetDisponibiliteRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetDisponibilite& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    // The record holds this ident as a signed number; the cast keeps the same 32 bits.
    AChamps.GetChamp(QStringLiteral("IDENTARTICLE"))->SetValeur(uint32_t(ANet.IdentArticle));
    QString genre;
    // A kind beyond the last known one gives an empty text instead of being passed to EnTexte.
    if (uint8_t(ANet.Genre) <= uint8_t(TypeGenreDisponibilite::GRDisponibilite))
        EnTexte(ANet.Genre, genre);
    AChamps.GetChamp(QStringLiteral("GENRE"))->SetValeur(genre);
    AChamps.GetChamp(QStringLiteral("PLACEDEBUT"))->SetValeur(ANet.PlaceDebut);
    AChamps.GetChamp(QStringLiteral("PLACEFIN"))->SetValeur(ANet.PlaceFin);
    AChamps.GetChamp(QStringLiteral("DOMAINEDISPONIBILITE"))->SetValeur(TypeDomaine(ANet.DomaineDisponibilite));
}

IPtr<IErreur> TNetDisponibiliteRessource::DeserialiserArticle(const TypeNetDisponibilite& ANet,
                                                              TypeDisponibiliteRessource& AXi,
                                                              TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // Turns the stored ident into the number used in memory. An ident that is not found ends as 0,
    // which the check below picks up.
    AXi.NumeroRessource =
        IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.IdentArticle), true, erreur);
    AXi.Genre = ANet.Genre;
    AXi.PlaceDebut = ANet.PlaceDebut;
    AXi.PlaceFin = ANet.PlaceFin;
    AXi.DomaineDisponibilite = TypeDomaine(ANet.DomaineDisponibilite);
    // Must run after the number is set, since it may reset it to 0, and before the check that acts
    // on that 0.
    ConvertirDisponibilite(*this, AXi);
    AbandonnerSiNul({AXi.NumeroRessource}, erreur);
    return erreur;
}

IPtr<IErreur> TNetDisponibiliteRessource::SerialiserArticle(const TypeDisponibiliteRessource& AXi,
                                                            TypeNetDisponibilite& ANet,
                                                            uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    // The opposite of the reading: number to ident, cast back to the signed field of the shared
    // record.
    ANet.IdentArticle =
        int32_t(NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, erreur));
    ANet.Genre = AXi.Genre;
    ANet.PlaceDebut = AXi.PlaceDebut;
    ANet.PlaceFin = AXi.PlaceFin;
    // Stores the bits of the week set, from which the reader rebuilds the TypeDomaine.
    ANet.DomaineDisponibilite = AXi.DomaineDisponibilite.FValeur;
    return erreur;
}

IPtr<IErreur> TNetDisponibiliteRessourceAvant7_0_0::DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& ANet,
                                                                        TypeDisponibiliteRessource& AXi,
                                                                        TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The old record has no ident, so the article gets a new one.
    AXi.Ident = NouvelIdent();
    // The resource was stored as a position in its table, so the lookup goes by position rather
    // than by ident.
    AXi.NumeroRessource = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.PositionArticle),
                                               0, false, erreur, true);
    AXi.Genre = ANet.Genre;
    AXi.PlaceDebut = ANet.PlaceDebut;
    AXi.PlaceFin = ANet.PlaceFin;
    TypeDomaineHebdomadaire semaines;
    // Seven bytes give 56 week bits. They are copied into the older week type first, and that type
    // is then converted to the current one.
    std::copy_n(ANet.DomaineDisponibilite, 7, semaines.Octets.begin());
    AXi.DomaineDisponibilite = TypeDomaine::DepuisDomaineHebdomadaire(semaines);
    ConvertirDisponibilite(*this, AXi);
    AbandonnerSiNul({AXi.NumeroRessource}, erreur);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementDisponibiliteRessource()
{
    // The entry ties 6.0.99 to the older reader; the factory after the list makes the current
    // table, for bases past that version.
    return {QStringLiteral("DISPONIBILITERESSOURCE"),
            QStringLiteral(".IRS"),
            false,
            MetaClasseDe<TXiDisponibiliteRessource>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetDisponibiliteRessourceAvant7_0_0>}},
            &FabriqueNetXi<TNetDisponibiliteRessource>,
            nullptr};
}

// The meta-classes of the classes of NetDisponibiliteRessource.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetDisponibiliteRessource, TNetAvecResume)
ORV_META_CLASSE_DEFINIE(TNetDisponibiliteRessourceAvant7_0_0, TNetAvecResume)

} // namespace orv
