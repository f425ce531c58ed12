#include "storage/ressources/NetProtectionRessource.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "core/traduction/ResourceString.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Format.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/ressources/Messages.h"
#include "storage/ressources/NetRessource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetAdministre::TypeInfo()
{
    using R = TypeNetAdministre;
    static const TTypeInfo ti =
        ORV_RECORD(R, 5, ORV_CHAMP(R, Genre, TypeInfoByte()), ORV_CHAMP(R, IdentAdministre, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionRessource::TypeInfo()
{
    using R = TypeNetProtectionRessource;
    static const TTypeInfo ti =
        ORV_RECORD(R, 14, ORV_CHAMP(R, Ident, TypeInfoCardinal()), ORV_CHAMP(R, GenreRessource, TypeInfoByte()),
                   ORV_CHAMP(R, IdentRessource, TypeInfoCardinal()),
                   ORV_CHAMP(R, NetAdministre, TypeNetAdministre::TypeInfo()));
    return &ti;
}

// The raw layouts are read as memory images: their descriptions name the first field only.
const TTypeInfo* TypeNetProtectionRessourceAvant8_0_0::TypeInfo()
{
    using R = TypeNetProtectionRessourceAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(R, 46, ORV_CHAMP(R, Ident, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetProtectionRessourceAvant7_0_0::TypeInfo()
{
    using R = TypeNetProtectionRessourceAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(R, 44, ORV_CHAMP(R, GenreRessource, TypeInfoByte()));
    return &ti;
}

namespace {

void GenreAdministreHorsBornes(uint8_t AGenre, IPtr<IErreur>& AErreur)
{
    base::Collecter(base::NouvelleErreur(Format(stockageressources::MsgGenreAdministreHorsBornes, {AGenre})).get(),
                    AErreur, QString());
}

// Adds the errors of one conversion (given a result of its own) to those of the article.
void AjouterErreurs(const IPtr<IErreur>& AErreurs, IPtr<IErreur>& AArticle)
{
    if (AErreurs)
        base::Collecter(AErreurs.get(), AArticle, QString());
}

} // namespace

TypeAdministre NetAdministreEnAdministre(TBaseXi* ABaseXi, const TypeNetAdministre& ANet, IPtr<IErreur>& AErreur)
{
    AErreur = nullptr;
    TypeAdministre a;
    switch (ANet.Genre) {
    case uint8_t(TypeGenreAdministre::Grp):
        a.Genre = TypeGenreAdministre::Grp;
        if (auto* t = ABaseXi->DonnerTable<TXiCopieGroupeUtilisateur>())
            a.NumeroAdministre = t->IdentEnNumero(ANet.IdentAdministre);
        break;
    case uint8_t(TypeGenreAdministre::User):
        a.Genre = TypeGenreAdministre::User;
        if (auto* t = ABaseXi->DonnerTable<TXiCopieUtilisateur>())
            a.NumeroAdministre = t->IdentEnNumero(ANet.IdentAdministre);
        break;
    default:
        GenreAdministreHorsBornes(ANet.Genre, AErreur);
        break;
    }
    return a;
}

TypeNetAdministre AdministreEnNetAdministre(TBaseXi* ABaseXi, const TypeAdministre& AAdministre,
                                            IPtr<IErreur>& AErreur)
{
    AErreur = nullptr;
    TypeNetAdministre n;
    n.Genre = uint8_t(AAdministre.Genre);
    TXiClientServeur_* table = nullptr;
    switch (AAdministre.Genre) {
    case TypeGenreAdministre::Grp:
        table = ABaseXi->DonnerTable<TXiCopieGroupeUtilisateur>();
        break;
    case TypeGenreAdministre::User:
        table = ABaseXi->DonnerTable<TXiCopieUtilisateur>();
        break;
    default:
        GenreAdministreHorsBornes(uint8_t(AAdministre.Genre), AErreur);
        return n;
    }
    n.IdentAdministre = table && AAdministre.NumeroAdministre != 0 ? table->NumeroEnIdent(AAdministre.NumeroAdministre)
                                                                   : 0;
    if (n.IdentAdministre == 0)
        base::Collecter(base::NouvelleErreur(stockageressources::MsgNumeroAdministreInvalide).get(), AErreur,
                        QString());
    return n;
}

bool TNetProtectionRessource::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PROTECTIONRESSOURCE"),
                             QStringLiteral("ORV_PROTECTIONRESSOURCE"));
    s.Chaine(QStringLiteral("GENRERESSOURCE"), 25, true);
    s.Reference(QStringLiteral("IDENTRESSOURCE"), true, QStringLiteral("FK_PROTECTIONRESS_RESSOURCE"),
                QStringLiteral("TXiRessource"));
    s.Chaine(QStringLiteral("GENREADMINISTRE"), 25, true);
    s.Reference(QStringLiteral("IDENTUTILISATEUR"), false, QStringLiteral("FK_PROTECTIONRESS_USER"),
                QStringLiteral("TXiCopieUtilisateur"));
    s.Reference(QStringLiteral("IDENTGROUPE"), false, QStringLiteral("FK_PROTECTIONRESS_GRPUSER"),
                QStringLiteral("TXiCopieGroupeUtilisateur"));
    return true;
}

void TNetProtectionRessource::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                     const TypeNetProtectionRessource& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("GENRERESSOURCE"))->SetValeur(NomGenreRessource(ANet.GenreRessource));
    AChamps.GetChamp(QStringLiteral("IDENTRESSOURCE"))->SetValeur(ANet.IdentRessource);
    const uint32_t ident = ANet.NetAdministre.IdentAdministre;
    if (ANet.NetAdministre.Genre == uint8_t(TypeGenreAdministre::Grp)) {
        AChamps.GetChamp(QStringLiteral("GENREADMINISTRE"))->SetValeur(LoadResString(Administre_RS_GroupeUtilisateur));
        AChamps.GetChamp(QStringLiteral("IDENTGROUPE"))->SetValeur(ident);
    } else if (ANet.NetAdministre.Genre == uint8_t(TypeGenreAdministre::User)) {
        AChamps.GetChamp(QStringLiteral("GENREADMINISTRE"))->SetValeur(LoadResString(Administre_RS_Utilisateur));
        AChamps.GetChamp(QStringLiteral("IDENTUTILISATEUR"))->SetValeur(ident);
    }
}

void TNetProtectionRessource::DeserialiserArticle(const TypeNetProtectionRessource& ANet, TypeProtectionRessource& AXi,
                                                  IPtr<IErreur>& AErreur, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    AXi.NumeroRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, AErreur);
    IPtr<IErreur> e;
    AXi.Administre = NetAdministreEnAdministre(BaseXi(), ANet.NetAdministre, e);
    AjouterErreurs(e, AErreur);
    AbandonnerSiNul({AXi.NumeroRessource}, AErreur);
}

void TNetProtectionRessource::SerialiserArticle(const TypeProtectionRessource& AXi, TypeNetProtectionRessource& ANet,
                                                IPtr<IErreur>& AErreur, uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.GenreRessource = uint8_t(AXi.GenreRessource);
    ANet.IdentRessource = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroRessource, true, AErreur);
    IPtr<IErreur> e;
    ANet.NetAdministre = AdministreEnNetAdministre(BaseXi(), AXi.Administre, e);
    if (e)
        AjouterErreurSerialisation(AErreur, MessageErreurComplet(e.get(), QStringLiteral(" / ")));
}

void TNetProtectionRessourceAvant8_0_0::DeserialiserArticle(const TypeNetProtectionRessourceAvant8_0_0& ANet,
                                                            TypeProtectionRessource& AXi, IPtr<IErreur>& AErreur,
                                                            TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    AXi.NumeroRessource = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, AErreur);
    IPtr<IErreur> e;
    AXi.Administre = AdministreDeNetAdministreAnsi(BaseXi(), ANet.NetAdministre, e);
    AjouterErreurs(e, AErreur);
    AbandonnerSiNul({AXi.NumeroRessource}, AErreur);
}

void TNetProtectionRessourceAvant7_0_0::DeserialiserArticle(const TypeNetProtectionRessourceAvant7_0_0& ANet,
                                                            TypeProtectionRessource& AXi, IPtr<IErreur>& AErreur,
                                                            TypeNetCommande)
{
    AXi.Ident = NouvelIdent();
    AXi.GenreRessource = TypeGenreRessource(ANet.GenreRessource);
    AXi.NumeroRessource = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(),
                                               uint32_t(ANet.PositionRessource), 0, false, AErreur, true);
    IPtr<IErreur> e;
    AXi.Administre = AdministreDeGenreEtNom(BaseXi(), ANet.GenreAdministre, ANet.NomAdministre.EnChaine(), e);
    AjouterErreurs(e, AErreur);
    AbandonnerSiNul({AXi.NumeroRessource}, AErreur);
}

TypeEnregistrementNetXi EnregistrementProtectionRessource()
{
    return {QStringLiteral("PROTECTIONRESSOURCE"),
            QStringLiteral(".RRU"),
            false,
            MetaClasseDe<TXiProtectionRessource>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetProtectionRessourceAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetProtectionRessourceAvant8_0_0>}},
            &FabriqueNetXi<TNetProtectionRessource>,
            nullptr};
}

} // namespace orv
