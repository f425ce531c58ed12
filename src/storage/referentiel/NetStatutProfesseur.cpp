/*
 * Reads and writes the teacher statuses in three stored layouts and makes sure the predefined ones
 * exist. The registration at the end picks the reader by the base's version; the three readers
 * share CopierQuotitesStatut for the common numbers and DomaineApplicationLu for the domain, and
 * treat ident and name in their own way. TNetStatutProfesseur is the one that also writes and
 * describes the table. Once registered with a base, the handler of initial articles looks up each
 * predefined status by name, creates the missing ones through the status service and then sees to
 * a default status.
 */
#include "storage/referentiel/NetStatutProfesseur.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Format.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/EchecsArticlesInitiaux.h"
#include "storage/referentiel/Messages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <cstddef>

namespace orv {

using namespace structuresref;

// The 103 bytes are the fields without padding: ident 4, name 62, four numbers 16, flag 1, three
// more numbers 12 and the domain 8. A field added here changes this size and the one in
// EnregistrerDispositionsStatutProfesseur.
const TTypeInfo* TypeNetStatutProfesseur::TypeInfo()
{
    using T = TypeNetStatutProfesseur;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetStatutProfesseur, 103, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, Nom, TypeInfoChaineCourte<30>()), ORV_CHAMP(T, Quotite, TypeInfoInteger()),
        ORV_CHAMP(T, T1, TypeInfoInteger()), ORV_CHAMP(T, T2Forfait, TypeInfoInteger()),
        ORV_CHAMP(T, T3, TypeInfoInteger()), ORV_CHAMP(T, Defaut, TypeInfoBoolean()),
        ORV_CHAMP(T, QuotiteHebdomadaire, TypeInfoInteger()), ORV_CHAMP(T, MaxT1ParSemaine, TypeInfoInteger()),
        ORV_CHAMP(T, MaxT1ParCycle, TypeInfoInteger()), ORV_CHAMP(T, DomaineApplication, TypeInfoInt64()));
    return &ti;
}

// The 8-bit name takes 31 bytes, so the fields add up to 4 + 31 + 16 + 1 + 12 + 8 = 72, which
// leaves no room for padding. The flag is described as a byte here, not as a boolean.
const TTypeInfo* TypeNetStatutProfesseurAvant8_0_0::TypeInfo()
{
    using T = TypeNetStatutProfesseurAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetStatutProfesseurAvant8_0_0, 72, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()), ORV_CHAMP(T, Quotite, TypeInfoInteger()),
        ORV_CHAMP(T, T1, TypeInfoInteger()), ORV_CHAMP(T, T2Forfait, TypeInfoInteger()),
        ORV_CHAMP(T, T3, TypeInfoInteger()), ORV_CHAMP(T, Defaut, TypeInfoByte()),
        ORV_CHAMP(T, QuotiteHebdomadaire, TypeInfoInteger()), ORV_CHAMP(T, MaxT1ParSemaine, TypeInfoInteger()),
        ORV_CHAMP(T, MaxT1ParCycle, TypeInfoInteger()), ORV_CHAMP(T, DomaineApplication, TypeInfoInt64()));
    return &ti;
}

// Also 72 bytes, but a different record: it has no ident and starts with the name, so size alone
// cannot tell it from the layout that followed. The domain is a byte array here and is given no
// type descriptor.
const TTypeInfo* TypeNetStatutProfesseurAvant7_0_0::TypeInfo()
{
    using T = TypeNetStatutProfesseurAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetStatutProfesseurAvant7_0_0, 72, ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(T, Quotite, TypeInfoInteger()), ORV_CHAMP(T, T1, TypeInfoInteger()),
                   ORV_CHAMP(T, T2Forfait, TypeInfoInteger()), ORV_CHAMP(T, T3, TypeInfoInteger()),
                   ORV_CHAMP(T, Defaut, TypeInfoByte()), ORV_CHAMP(T, QuotiteHebdomadaire, TypeInfoInteger()),
                   ORV_CHAMP(T, MaxT1ParSemaine, TypeInfoInteger()), ORV_CHAMP(T, MaxT1ParCycle, TypeInfoInteger()),
                   ORV_CHAMP(T, DomaineApplication, nullptr));
    return &ti;
}

// The current layout goes field by field, while the two old ones are read raw and need structs
// that match the stored bytes. The sizes must stay equal to those in the descriptors.
void EnregistrerDispositionsStatutProfesseur()
{
    EnregistrerDispositionNet<TypeNetStatutProfesseur>(TypeEreDisposition::edChampParChamp, 103);
    EnregistrerDispositionNet<TypeNetStatutProfesseurAvant8_0_0>(TypeEreDisposition::edBrute, 72);
    EnregistrerDispositionNet<TypeNetStatutProfesseurAvant7_0_0>(TypeEreDisposition::edBrute, 72);
}

// An empty stored domain stands for the full range 1 to 41, and a domain with at least one element
// is returned unchanged. The three readers go through here, so a status fresh from storage has a
// domain that is not empty.
TypeDomaine DomaineApplicationLu(const TypeDomaine& AStocke)
{
    if (!AStocke.EstVide())
        return AStocke;
    TypeDomaine d;
    d.AjouterIntervalle(1, 41);
    return d;
}

namespace {

// The fields every layout of the statuses shares, from the quota to the weekly caps.
template <class N>
void CopierQuotitesStatut(const N& ANet, TypeStatutProfesseur& AXi)
{
    // Ident, name and domain are left to the callers because their form depends on the layout.
    AXi.Quotite = ANet.Quotite;
    AXi.T1 = ANet.T1;
    AXi.T2Forfait = ANet.T2Forfait;
    AXi.T3 = ANet.T3;
    // The flag is a boolean in the current record and a byte in the old ones; comparing with 0
    // suits both and turns a byte other than 0 into true.
    AXi.Defaut = ANet.Defaut != 0;
    AXi.QuotiteHebdomadaire = ANet.QuotiteHebdomadaire;
    AXi.MaxT1ParSemaine = ANet.MaxT1ParSemaine;
    AXi.MaxT1ParCycle = ANet.MaxT1ParCycle;
}

} // namespace

IPtr<IErreur> TNetStatutProfesseur::DeserialiserArticle(const TypeNetStatutProfesseur& ANet, TypeStatutProfesseur& AXi,
                                                        TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    CopierQuotitesStatut(ANet, AXi);
    AXi.DomaineApplication = DomaineApplicationLu(TypeDomaine(ANet.DomaineApplication));
    return {};
}

// The domain is written as it is, without the rule of DomaineApplicationLu. An empty one is
// therefore stored empty and comes back as 1 to 41 at the next reading.
IPtr<IErreur> TNetStatutProfesseur::SerialiserArticle(const TypeStatutProfesseur& AXi, TypeNetStatutProfesseur& ANet,
                                                      uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.Quotite = AXi.Quotite;
    ANet.T1 = AXi.T1;
    ANet.T2Forfait = AXi.T2Forfait;
    ANet.T3 = AXi.T3;
    ANet.Defaut = AXi.Defaut;
    ANet.QuotiteHebdomadaire = AXi.QuotiteHebdomadaire;
    ANet.MaxT1ParSemaine = AXi.MaxT1ParSemaine;
    ANet.MaxT1ParCycle = AXi.MaxT1ParCycle;
    ANet.DomaineApplication = AXi.DomaineApplication.FValeur;
    return {};
}

// Columns are declared in the order of the record's fields, which is why the integer ones come in
// two groups around DEFAUT. The unique index on NOM agrees with the handler of initial articles,
// which recognises a status by its name.
bool TNetStatutProfesseur::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_STATUTPROFESSEUR"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_STATUTPROFESSEUR"));
    auto* nom = Colonne<TStructureChampChaine>(AInfos, true, QStringLiteral("NOM"), 30);
    // The names come from a loop variable, so they are converted at run time: QStringLiteral
    // accepts literals only.
    for (const char* c : {"QUOTITE", "T1", "T2FORFAIT", "T3"})
        Colonne<TStructureChampInteger>(AInfos, false, QString::fromLatin1(c));
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("DEFAUT"));
    for (const char* c : {"QUOTITEHEBDOMADAIRE", "MAXT1PARSEMAINE", "MAXT1PARCYCLE"})
        Colonne<TStructureChampInteger>(AInfos, false, QString::fromLatin1(c));
    Colonne<TStructureChampDomaine>(AInfos, false, QStringLiteral("DOMAINEAPPLICATION"));
    IndexUnique(AInfos, QStringLiteral("IX_ORV_STATUTPROFESSEUR"), {nom});
    return true;
}

// Keys must match the column names of GetInfosStructure. The domain is given as stored, so an
// empty one shows as empty here although DeserialiserArticle would turn it into 1 to 41.
void TNetStatutProfesseur::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                  const TypeNetStatutProfesseur& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom.TexteStocke());
    Valeur(AChamps, QStringLiteral("QUOTITE"), ANet.Quotite);
    Valeur(AChamps, QStringLiteral("T1"), ANet.T1);
    Valeur(AChamps, QStringLiteral("T2FORFAIT"), ANet.T2Forfait);
    Valeur(AChamps, QStringLiteral("T3"), ANet.T3);
    Valeur(AChamps, QStringLiteral("DEFAUT"), ANet.Defaut);
    Valeur(AChamps, QStringLiteral("QUOTITEHEBDOMADAIRE"), ANet.QuotiteHebdomadaire);
    Valeur(AChamps, QStringLiteral("MAXT1PARSEMAINE"), ANet.MaxT1ParSemaine);
    Valeur(AChamps, QStringLiteral("MAXT1PARCYCLE"), ANet.MaxT1ParCycle);
    Valeur(AChamps, QStringLiteral("DOMAINEAPPLICATION"), TypeDomaine(ANet.DomaineApplication));
}

// Differs from the current reader by the name, which is converted from 8-bit text; the domain
// already has its 64-bit form.
IPtr<IErreur> TNetStatutProfesseurAvant8_0_0::DeserialiserArticle(const TypeNetStatutProfesseurAvant8_0_0& ANet,
                                                                  TypeStatutProfesseur& AXi, TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom.EnChaine();
    CopierQuotitesStatut(ANet, AXi);
    AXi.DomaineApplication = DomaineApplicationLu(TypeDomaine(ANet.DomaineApplication));
    return {};
}

IPtr<IErreur> TNetStatutProfesseurAvant7_0_0::DeserialiserArticle(const TypeNetStatutProfesseurAvant7_0_0& ANet,
                                                                  TypeStatutProfesseur& AXi, TypeNetCommande)
{
    // This layout stores no ident, so the status gets a new one while it is read.
    AXi.Ident = NouvelIdent();
    AXi.Nom = ANet.Nom.EnChaine();
    CopierQuotitesStatut(ANet, AXi);
    // The domain is 7 bytes in the weekly form. It is converted to the current form first and
    // tested for emptiness afterwards, so that an old empty domain also becomes 1 to 41.
    TypeDomaineHebdomadaire semaines;
    std::copy_n(ANet.DomaineApplication, 7, semaines.Octets.begin());
    AXi.DomaineApplication = DomaineApplicationLu(TypeDomaine::DepuisDomaineHebdomadaire(semaines));
    return {};
}

// --- predefined statuses ------------------------------------------------------------------------

const std::vector<TypeStatutPredefini>& TGestionnaireArticlesInitiauxStatutProfesseur::StatutsPredefinis()
{
    // The first row has a special role: GererArticlesPreExistants makes it the default status when
    // there is none, and its name goes into the failure message, so the order matters. Names are
    // the lookup key: with a changed name, a base holding the old one would get a further status.
    // Several rows share the same numbers and differ by name alone, such as PEG and PETT.
    static const std::vector<TypeStatutPredefini> statuts = {
        {QStringLiteral("PEG"), 143500, 84000, 18450},
        {QStringLiteral("PETT"), 143500, 84000, 18450},
        {QStringLiteral("PEPTP électricité"), 143500, 88200, 18450},
        {QStringLiteral("PEPTP autre"), 143500, 92400, 18450},
        {QStringLiteral("Formateur EPS"), 143500, 92400, 18450},
        {QStringLiteral("Educateur sportif"), 143500, 92400, 18450},
    };
    return statuts;
}

// Unlike the site handler, this one does not return at once when AChercherSeulement is set: the
// lookup still has to tell the table which of its statuses are predefined. In that mode a missing
// status is not created and keeps number 0.
void TGestionnaireArticlesInitiauxStatutProfesseur::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* table = BaseXi()->DonnerTable<TXiStatutProfesseur>();
    if (!table)
        return;
    TEchecsArticlesInitiaux echecs;
    uint32_t peg = 0;
    bool premier = true;
    for (const TypeStatutPredefini& s : StatutsPredefinis()) {
        // The name is put in its 30-character stored form before the search, the form in which the
        // table holds names.
        uint32_t numero = table->NumeroArticleDeNom(TypeChaineCourte<30>(s.Nom));
        if (numero == 0 && !AChercherSeulement) {
            // Creer receives the quota, T1 and T3 but no T2Forfait, and returns the new number
            // through its last argument. After an exception the number is set back to 0, so that a
            // partly completed call cannot pass for a created status; the loop then goes on to the
            // next name.
            try {
                DonnerServiceStatutProfesseur(BaseXi()->ListeProxies())->Creer(s.Nom, s.Quotite, s.T1, s.T3, numero);
            } catch (...) {
                numero = 0;
                echecs.Noter(s.Nom);
            }
        }
        // Reached for each predefined status, whether found, created or missing; in the last case
        // the number passed is 0.
        table->AjouterPreExistants(numero);
        // Keeps the number of the first row, even when it is 0; the later rows must not replace
        // it.
        if (premier)
            peg = numero;
        premier = false;
    }
    // The default status: "PEG" when the table has none (nothing to mark when "PEG" is missing,
    // its failure is already noted).
    if (table->NumeroDefaut() == 0 && peg != 0) {
        // A failure here concerns the default mark alone, so it is noted with its own message and
        // the status itself stays in the table.
        try {
            DonnerServiceStatutProfesseur(BaseXi()->ListeProxies())->ModifierDefaut(peg, true);
        } catch (...) {
            echecs.Noter(Format(stockagereferentiel::MsgStatutParDefaut, {StatutsPredefinis().front().Nom}));
        }
    }
    // Reports once, after the loop and the default mark, so that failures from both are gathered
    // together.
    echecs.Signaler();
}

namespace {

// Reached through the last field of the registration below. The handler is tied to the status
// table's meta-class and keeps the base it works on.
void EnregistrerGestionnaireStatutProfesseur(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiStatutProfesseur>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxStatutProfesseur>(ABaseXi)));
}

} // namespace

TypeEnregistrementNetXi EnregistrementStatutProfesseur()
{
    return {QStringLiteral("STATUTPROFESSEUR"),
            QStringLiteral(".STP"),
            false,
            MetaClasseDe<TXiStatutProfesseur>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetStatutProfesseurAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetStatutProfesseurAvant8_0_0>}},
            &FabriqueNetXi<TNetStatutProfesseur>,
            &EnregistrerGestionnaireStatutProfesseur};
}

// The meta-classes of the classes of NetStatutProfesseur.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetStatutProfesseur, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetStatutProfesseurAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetStatutProfesseurAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
