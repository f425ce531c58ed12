#include "storage/ressources/NetDisponibiliteRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "business/grille/ConversionGrille.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "domain/ressources/Ressource.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/ressources/NetRessource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <cstddef>
#include <cstring>

namespace orv {

const TTypeInfo* TypeNetDisponibilite::TypeInfo()
{
    using R = TypeNetDisponibilite;
    static const TTypeInfo ti =
        ORV_RECORD(R, 25, ORV_CHAMP(R, Ident, TypeInfoCardinal()), ORV_CHAMP(R, IdentArticle, TypeInfoInteger()),
                   ORV_CHAMP(R, Genre, TypeInfoByte()), ORV_CHAMP(R, PlaceDebut, TypeInfoCardinal()),
                   ORV_CHAMP(R, PlaceFin, TypeInfoCardinal()), ORV_CHAMP(R, DomaineDisponibilite, TypeInfoDomaine()));
    return &ti;
}

// The raw layout is read as a memory image: its description names the first field only.
const TTypeInfo* TypeNetDisponibiliteAvant7_0_0::TypeInfo()
{
    using R = TypeNetDisponibiliteAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(R, 24, ORV_CHAMP(R, PositionArticle, TypeInfoInteger()));
    return &ti;
}

namespace {

// The week set of a packed record, copied byte for byte (it is not aligned there).
TypeDomaine DomaineStocke(const TypeNetDisponibilite& ANet)
{
    TypeDomaine d;
    std::memcpy(&d.FValeur, reinterpret_cast<const char*>(&ANet) + offsetof(TypeNetDisponibilite, DomaineDisponibilite),
                sizeof(d.FValeur));
    return d;
}

void StockerDomaine(const TypeDomaine& ADomaine, TypeNetDisponibilite& ANet)
{
    std::memcpy(reinterpret_cast<char*>(&ANet) + offsetof(TypeNetDisponibilite, DomaineDisponibilite), &ADomaine.FValeur,
                sizeof(ADomaine.FValeur));
}

// In a time-grid conversion, the interval moved to the new grid; the resource becomes 0 when
// nothing of it survives.
void ConvertirDisponibilite(TNetXi& ATable, TypeDisponibiliteRessource& AXi)
{
    if (!ATable.NetBaseXi() || !ATable.NetBaseXi()->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        return;
    const TParametresTemps* grille = GrilleDeBase(ATable.BaseXi());
    if (!grille || !ConvertirIntervalleGrille(AXi.PlaceDebut, AXi.PlaceFin, *grille))
        AXi.NumeroRessource = 0;
}

} // namespace

bool TNetDisponibiliteRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DISPONIBILITERESSOURCE"),
                             QStringLiteral("ORV_DISPONIBILITERESSOURCE"));
    s.Reference(QStringLiteral("IDENTARTICLE"), true, QStringLiteral("FK_DISPONIBILITERESSOURCERESS"),
                QStringLiteral("TXiRessource"));
    s.Chaine(QStringLiteral("GENRE"), 50);
    s.Cardinal(QStringLiteral("PLACEDEBUT"));
    s.Cardinal(QStringLiteral("PLACEFIN"));
    AInfos->AjouterChamp(std::make_unique<TStructureChampDomaine>(QStringLiteral("DOMAINEDISPONIBILITE")));
    return true;
}

void TNetDisponibiliteRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetDisponibilite& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTARTICLE"))->SetValeur(uint32_t(ANet.IdentArticle));
    QString genre;
    if (ANet.Genre <= uint8_t(TypeGenreDisponibilite::GRDisponibilite))
        EnTexte(TypeGenreDisponibilite(ANet.Genre), genre);
    AChamps.GetChamp(QStringLiteral("GENRE"))->SetValeur(genre);
    AChamps.GetChamp(QStringLiteral("PLACEDEBUT"))->SetValeur(ANet.PlaceDebut);
    AChamps.GetChamp(QStringLiteral("PLACEFIN"))->SetValeur(ANet.PlaceFin);
    AChamps.GetChamp(QStringLiteral("DOMAINEDISPONIBILITE"))->SetValeur(DomaineStocke(ANet));
}

void TNetDisponibiliteRessource::DeserialiserArticle(const TypeNetDisponibilite& ANet, TypeDisponibiliteRessource& AXi,
                                                     IPtr<IErreur>& AErreur, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.NumeroRessource =
        IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.IdentArticle), true, AErreur);
    AXi.Genre = TypeGenreDisponibilite(ANet.Genre);
    AXi.PlaceDebut = ANet.PlaceDebut;
    AXi.PlaceFin = ANet.PlaceFin;
    AXi.DomaineDisponibilite = DomaineStocke(ANet);
    ConvertirDisponibilite(*this, AXi);
    AbandonnerSiNul({AXi.NumeroRessource}, AErreur);
}

void TNetDisponibiliteRessource::SerialiserArticle(const TypeDisponibiliteRessource& AXi, TypeNetDisponibilite& ANet,
                                                   IPtr<IErreur>& AErreur, uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.IdentArticle =
        int32_t(NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, AErreur));
    ANet.Genre = uint8_t(AXi.Genre);
    ANet.PlaceDebut = AXi.PlaceDebut;
    ANet.PlaceFin = AXi.PlaceFin;
    StockerDomaine(AXi.DomaineDisponibilite, ANet);
}

void TNetDisponibiliteRessourceAvant7_0_0::DeserialiserArticle(const TypeNetDisponibiliteAvant7_0_0& ANet,
                                                               TypeDisponibiliteRessource& AXi,
                                                               IPtr<IErreur>& AErreur, TypeNetCommande)
{
    AXi.Ident = NouvelIdent();
    AXi.NumeroRessource = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.PositionArticle),
                                               0, false, AErreur, true);
    AXi.Genre = TypeGenreDisponibilite(ANet.Genre);
    AXi.PlaceDebut = ANet.PlaceDebut;
    AXi.PlaceFin = ANet.PlaceFin;
    AXi.DomaineDisponibilite = TypeDomaine::DepuisDomaineHebdomadaire(ANet.DomaineDisponibilite);
    ConvertirDisponibilite(*this, AXi);
    AbandonnerSiNul({AXi.NumeroRessource}, AErreur);
}

TypeEnregistrementNetXi EnregistrementDisponibiliteRessource()
{
    return {QStringLiteral("DISPONIBILITERESSOURCE"),
            QStringLiteral(".IRS"),
            false,
            MetaClasseDe<TXiDisponibiliteRessource>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetDisponibiliteRessourceAvant7_0_0>}},
            &FabriqueNetXi<TNetDisponibiliteRessource>,
            nullptr};
}

} // namespace orv
