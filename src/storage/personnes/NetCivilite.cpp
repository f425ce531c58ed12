/*
 * Reads and writes the stored civilities, describes them for the SQL export and creates the ones a
 * base needs at the start. Three layouts lead to the same in-memory civility: the current one is
 * copied both ways, the two older ones are only read. The initial-articles manager looks a
 * civility up by name and creates it through the service when it is missing and creation is
 * allowed. Its failures are gathered in FEchecs and raised together at the end of each public
 * step, so that one failure does not stop the others.
 */
#include "storage/personnes/NetCivilite.h"

#include "runtime/traduction/Dictionnaire.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/basexi/BaseXi.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Exception.h"
#include "storage/personnes/ConstructionStructure.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The description is a static local, built on the first call, so the pointer returned stays valid
// for the rest of the run. Of the 16 bytes, 4 are the ident and 12 the wide name.
const TTypeInfo* TypeNetCivilite::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetCivilite, 16, ORV_CHAMP(TypeNetCivilite, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetCivilite, Nom, TypeInfoChaineCourte<5>()));
    return &ti;
}

const TTypeInfo* TypeNetCiviliteAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCiviliteAvant8_0_0, 10, ORV_CHAMP(TypeNetCiviliteAvant8_0_0, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetCiviliteAvant8_0_0, Nom, TypeInfoChaineCourteAnsi<5>()));
    return &ti;
}

const TTypeInfo* TypeNetCiviliteAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetCiviliteAvant7_0_0, 6,
                                           ORV_CHAMP(TypeNetCiviliteAvant7_0_0, Nom, TypeInfoChaineCourteAnsi<5>()));
    return &ti;
}

bool TNetCivilite::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_CIVILITE"), QStringLiteral("ORV_CIVILITE"));
    s.Chaine(QStringLiteral("NOM"), 5);
    // The unique index fits the way TrouverOuCreerCivilite works: it looks for the name before
    // creating it.
    s.Index(QStringLiteral("IX_ORV_CIVILITE"), true, {"NOM"});
    return true;
}

void TNetCivilite::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCivilite& ANet)
{
    // The column names must be the ones declared in GetInfosStructure; IDENT is declared by the
    // constructor of TConstructionStructure.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(ANet.Nom.TexteStocke());
}

IPtr<IErreur> TNetCivilite::DeserialiserArticle(const TypeNetCivilite& ANet, TypeCivilite& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    return {};
}

IPtr<IErreur> TNetCivilite::SerialiserArticle(const TypeCivilite& AXi, TypeNetCivilite& ANet, uint32_t,
                                              TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    return {};
}

IPtr<IErreur> TNetCiviliteAvant8_0_0::DeserialiserArticle(const TypeNetCiviliteAvant8_0_0& ANet, TypeCivilite& AXi,
                                                          TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    // The ANSI and wide names are different types, hence the passage through a string; both hold
    // at most 5 characters, so nothing is cut.
    AXi.Nom.DepuisChaine(ANet.Nom.TexteStocke());
    return {};
}

IPtr<IErreur> TNetCiviliteAvant7_0_0::DeserialiserArticle(const TypeNetCiviliteAvant7_0_0& ANet, TypeCivilite& AXi,
                                                          TypeNetCommande)
{
    // This layout stores no ident, so one is drawn for each civility read. Reading the same base
    // twice need not give the same idents.
    AXi.Ident = NouvelIdent();
    AXi.Nom.DepuisChaine(ANet.Nom.TexteStocke());
    return {};
}

TXiCivilite* TGestionnaireArticlesInitiauxCivilite::Table() const
{
    return BaseXi()->DonnerTable<TXiCivilite>();
}

uint32_t TGestionnaireArticlesInitiauxCivilite::TrouverOuCreerCivilite(bool AChercherSeulement, const QString& ANom)
{
    // The name is cut before the search, so that the search compares what would be stored:
    // "Madame" is looked up, and if need be created, as "Madam".
    TypeChaineCourte<5> nom;
    nom.DepuisChaine(ANom);
    uint32_t numero = Table()->NumeroArticleDeNom(nom);
    if (numero != 0 || AChercherSeulement)
        return numero;
    try {
        DonnerServiceCivilite(BaseXi()->ListeProxies())->Creer(nom.EnChaine(), numero);
    } catch (...) {
        // The failure is kept for SignalerEchecs rather than raised here, so that
        // GererArticlesExemples can go on with the next civility. The number goes back to 0 in
        // case the service had already set it.
        FEchecs.append(base::MessageDeException(std::current_exception()));
        numero = 0;
    }
    return numero;
}

void TGestionnaireArticlesInitiauxCivilite::SignalerEchecs()
{
    if (FEchecs.isEmpty())
        return;
    const QString texte = FEchecs.join(QStringLiteral(" ; "));
    // Emptied before the throw, otherwise the next step would report the same failures again.
    FEchecs.clear();
    throw Exception(texte);
}

void TGestionnaireArticlesInitiauxCivilite::GererArticleVide(bool AChercherSeulement)
{
    // The number is assigned before any failure is raised, so after a failed creation the table
    // holds 0 as its blank article and not an older number.
    Table()->FNumeroArticleVide = TrouverOuCreerCivilite(AChercherSeulement, QString());
    SignalerEchecs();
}

void TGestionnaireArticlesInitiauxCivilite::GererArticlesExemples(uint32_t ANombreArticlesInitiaux)
{
    if (ANombreArticlesInitiaux != 0)
        return;
    // The language files give the texts; the French ones when they do not.
    const std::pair<const char*, const char*> exemples[] = {{"SupCivilite/DefautM", "M."},
                                                            {"SupCivilite/DefautMlle", "Mlle"},
                                                            {"SupCivilite/DefautMme", "Mme"}};
    for (const auto& [cle, defaut] : exemples) {
        // An empty translation must not reach TrouverOuCreerCivilite, where it would stand for the
        // blank civility; the default text takes its place.
        QString texte = Txt_(QString::fromLatin1(cle));
        if (texte.isEmpty())
            texte = QString::fromLatin1(defaut);
        (void)TrouverOuCreerCivilite(false, texte);
    }
    SignalerEchecs();
}

void EnregistrerGestionnaireCivilite(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(&TXiCivilite::MetaClasse(),
                                                 CreerPartage<TGestionnaireArticlesInitiauxCivilite>(ABaseXi));
}

TypeEnregistrementNetXi EnregistrementCivilite()
{
    // The older readers are listed from the oldest version to the newest, with the current one
    // apart. The last entry is the function that attaches the initial-articles manager to a base.
    return {QStringLiteral("CIVILITE"),
            QStringLiteral(".CIV"),
            false,
            MetaClasseDe<TXiCivilite>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetCiviliteAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetCiviliteAvant8_0_0>}},
            &FabriqueNetXi<TNetCivilite>,
            &EnregistrerGestionnaireCivilite};
}

// The meta-classes of the classes of NetCivilite.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetCivilite, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetCiviliteAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCiviliteAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
