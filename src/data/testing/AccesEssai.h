/*
 * Gives client-side service tests a gtest fixture with a small base, a proxy list tied to that
 * base, and fake services that stand behind the interfaces. A test registers a fake under its
 * interface GUID; a call that reaches it through the list lands in an override, which hands its
 * arguments to the shared recorder. That recorder turns each argument into text, appends one
 * journal entry, then either raises or lets the preset answer through. The test sets the answers
 * before the call and reads the journal after it. The base is also published in a global from the
 * fixture's constructor to its destructor, so two fixtures must not be alive at once.
 */
#pragma once
// Helpers shared by the tests of the client-side service access: a small open base whose tables
// carry the class names the wrappers look for, a service list, and services that record every
// call ("Operation(arguments)") and answer as the test says.

#include "platform/rtl/Possede.h"
#include "runtime/testing/ApplicationEssai.h"
#include "core/serialisation/Erreur.h"
#include "data/acces/BaseOuverte.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/acces/ServicesReferentiels.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/testing/TablesXiEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

namespace orv {
namespace test {

using TTableEssai = TXiClientServeur<test::TypeSalleTableEssai>;

// The tables share one article type, so the class name and ancestry are what tell this one from
// the others; renaming it breaks any lookup by that name.
class TXiEleve : public TTableEssai
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiEleve, TTableEssai)
};
// Not instantiated by the test base: it is there as the ancestor of TXiPays, the table actually
// added.
class TXiPays_Base : public TTableEssai
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiPays_Base, TTableEssai)
};
// Found through its ancestor's name too.
class TXiPays : public TXiPays_Base
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiPays, TXiPays_Base)
};
class TXiRelationRessourceMatiere : public TTableEssai
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiRelationRessourceMatiere, TTableEssai)
};

// The three pointers only observe their tables: ownership goes into AjouterTable with the Possede,
// so they must not be deleted here nor used once the base is gone. They stay null until
// InstancierTables has run.
class TBaseAcces : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;
    TXiEleve* Eleves = nullptr;
    TXiPays* Pays = nullptr;
    TXiRelationRessourceMatiere* RessourcesMatieres = nullptr;

protected:
    void InstancierTables() override
    {
        Eleves = AjouterTable(FairePossede<TXiEleve>());
        Pays = AjouterTable(FairePossede<TXiPays>());
        RessourcesMatieres = AjouterTable(FairePossede<TXiRelationRessourceMatiere>());
        // Runs after the last AjouterTable, because NombreTables() bounds it: a table added below
        // this loop would be left without its persistence. Each persistence object is built for
        // its own table, hence one per turn.
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
};

// The overloads mark the argument's type as well as its value: 5 is written 5 as uint32_t, i5 as
// int32_t, g5 as uint8_t and "5" in quotes as a string. A journal comparison therefore also
// catches a value passed with the wrong type. Quotes inside a string are not escaped. Beware of
// passing a bare char literal: it would pick the bool overload, since pointer to bool is a
// standard conversion and QString needs a user-defined one.
inline QString TexteArgument(const QString& A) { return QLatin1Char('"') + A + QLatin1Char('"'); }
inline QString TexteArgument(uint32_t A) { return QString::number(A); }
inline QString TexteArgument(int32_t A) { return QStringLiteral("i") + QString::number(A); }
inline QString TexteArgument(uint8_t A) { return QStringLiteral("g") + QString::number(A); }
inline QString TexteArgument(bool A) { return A ? QStringLiteral("vrai") : QStringLiteral("faux"); }
inline QString TexteArgument(TDateTime A) { return QStringLiteral("d") + QString::number(A.Valeur()); }
inline QString TexteArgument(TypeOptionOperationTableau A) { return QStringLiteral("o") + QString::number(int(A)); }
// The numbers keep their order and duplicates: {3, 7} gives [3,7], and an empty list gives [], so
// it still shows as an argument.
inline QString TexteArgument(const std::vector<uint32_t>& A)
{
    QStringList l;
    for (uint32_t n : A)
        l << QString::number(n);
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}

// What every test service shares: the journal of calls and the answers.
class TServiceEssai : public TObjetInterfacable
{
public:

    // One entry per call, in call order, refused calls included. Nothing here empties it, so a
    // test that checks in several stages has to clear it itself.
    QStringList Journal;
    // Every call raises.
    bool Lever = false;
    // The answer of the operations that give a result.
    IPtr<IResultat> Resultat;
    // The number the creations give.
    uint32_t NumeroCree = 0;
    // Run by the creations (to create the article in the test's table).
    std::function<uint32_t()> Creation;

protected:
    // Noter("ModifierNom", 12u, nom) with nom holding Ada appends ModifierNom(12,"Ada"). The entry
    // is written before Lever is tested, so a test can check that a refused call did arrive, and
    // with which arguments.
    template <class... A>
    void Noter(const char* AOperation, const A&... AArguments)
    {
        // The fold appends the texts from left to right, so they follow the order of the
        // arguments; with no argument the list stays empty and the entry ends in ().
        QStringList l;
        (l << ... << TexteArgument(AArguments));
        Journal << QString::fromLatin1(AOperation) + QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
        if (Lever)
            throw EInvalidOperation(QStringLiteral("refusé"));
    }
    // Gives the same Resultat at each call until the test changes it; left unset, it is an empty
    // pointer. When Lever is set, Noter raises and nothing is returned.
    template <class... A>
    IPtr<IResultat> NoterResultat(const char* AOperation, const A&... AArguments)
    {
        Noter(AOperation, AArguments...);
        return Resultat;
    }
    // ANumero is an output, so it is kept out of the journal; it comes first because the argument
    // pack has to be last.
    template <class... A>
    void NoterCreation(uint32_t& ANumero, const char* AOperation, const A&... AArguments)
    {
        Noter(AOperation, AArguments...);
        // Creation, when set, wins over NumeroCree. Both are reached only if Noter did not raise:
        // a refused creation adds no article and leaves the caller's number as it was.
        ANumero = Creation ? Creation() : NumeroCree;
    }
};

// #Op makes the journal name the method's own name, so the two can't drift apart, and override
// stops the build if the signature differs from the interface. T is the exact parameter type,
// reference included, and also selects the TexteArgument overload.
#define ORV_ESSAI_ELEVE_V(Op, T)                                                                 \
    void Op(uint32_t n, T v) override { Noter(#Op, n, v); }
#define ORV_ESSAI_ELEVE_TAB(Op, T)                                                               \
    IPtr<IResultat> Op(const TTableauNumeros& t, T v, TypeOptionOperationTableau o) override     \
    {                                                                                            \
        return NoterResultat(#Op, t, v, o);                                                      \
    }
// For table operations that carry no value: the entry holds just the list and the option, such as
// SupprimerTableau([3,7],o0) for an option equal to 0.
#define ORV_ESSAI_ELEVE_TAB0(Op)                                                                 \
    IPtr<IResultat> Op(const TTableauNumeros& t, TypeOptionOperationTableau o) override          \
    {                                                                                            \
        return NoterResultat(#Op, t, o);                                                         \
    }

class TServiceEleveEssai : public TServiceEssai, public virtual IServiceEleve
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceEleve)

    void Creer(const QString& a, const QString& b, TDateTime d, bool s, uint32_t& n) override
    {
        NoterCreation(n, "Creer", a, b, d, s);
    }
    ORV_ESSAI_ELEVE_V(ModifierCivilite, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierNom, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierNomJF, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierPrenom, const QString&)
    IPtr<IResultat> ModifierNumeroNational(uint32_t n, const QString& v) override
    {
        // Written out by hand because this single-article change returns a result, whereas
        // ORV_ESSAI_ELEVE_V produces void methods.
        return NoterResultat("ModifierNumeroNational", n, v);
    }
    ORV_ESSAI_ELEVE_V(ModifierDate, TDateTime)
    ORV_ESSAI_ELEVE_V(ModifierLieu, uint32_t)
    ORV_ESSAI_ELEVE_TAB(ModifierLieuTableau, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierPays, uint32_t)
    ORV_ESSAI_ELEVE_TAB(ModifierPaysTableau, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierSexe, bool)
    ORV_ESSAI_ELEVE_TAB(ModifierSexeTableau, bool)
    ORV_ESSAI_ELEVE_V(ModifierCursus, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierRedoublant, bool)
    ORV_ESSAI_ELEVE_TAB(ModifierRedoublantTableau, bool)
    ORV_ESSAI_ELEVE_V(ModifierModaliteAdmission, uint32_t)
    ORV_ESSAI_ELEVE_TAB(ModifierModaliteAdmissionTableau, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierEmail, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierAdresse1, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierAdresse2, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierAdresse3, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierAdresse4, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierCodePostal, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierVille, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierPaysAdresse, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierProvinceAdresse, uint32_t)
    ORV_ESSAI_ELEVE_V(ModifierTelephoneFixe, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierTelephonePortable, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierTelephonePortableIndicatif, const QString&)
    ORV_ESSAI_ELEVE_TAB(ModifierProprioTableau, uint32_t)
    IPtr<IResultat> ModifierReceptionSMS(uint32_t n, bool v) override { return NoterResultat("ModifierReceptionSMS", n, v); }
    ORV_ESSAI_ELEVE_TAB(ModifierReceptionSMSTableau, bool)
    ORV_ESSAI_ELEVE_V(ModifierDestinataireEnvoiInfo, bool)
    ORV_ESSAI_ELEVE_TAB(ModifierDestinataireEnvoiInfoEleveTabeauPourTableau, bool)
    ORV_ESSAI_ELEVE_V(ModifierIdentifiant, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierIdentifiantConnexion, const QString&)
    ORV_ESSAI_ELEVE_V(ModifierMotDePasse, const QString&)
    ORV_ESSAI_ELEVE_TAB(ModifierMotDePasseDuTableau, const QString&)
    ORV_ESSAI_ELEVE_TAB0(EffacerIdentifiantTableau)
    ORV_ESSAI_ELEVE_V(ModifierIdentifiantCAS, const QString&)
    ORV_ESSAI_ELEVE_TAB0(EffacerIdentifiantCASTableau)
    ORV_ESSAI_ELEVE_TAB0(EffacerIdentifiantConnexionTableau)
    ORV_ESSAI_ELEVE_V(ModifierPublication, bool)
    ORV_ESSAI_ELEVE_TAB(ModifierPublicationTableau, bool)
    ORV_ESSAI_ELEVE_TAB0(SupprimerTableau)
    IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau o) override { return NoterResultat("SupprimerTous", o); }
};

// Entries do not name the service: Creer and ModifierNom exist for students too. They stay
// distinguishable because each service object has its own journal.
class TServicePaysEssai : public TServiceEssai, public virtual IServicePays
{
public:
    ORV_INTERFACES(TServiceEssai, IServicePays)
    void Creer(const QString& a, const QString& b, const QString& c, uint32_t& n) override
    {
        NoterCreation(n, "Creer", a, b, c);
    }
    void ModifierNom(uint32_t n, const QString& v) override { Noter("ModifierNom", n, v); }
    void ModifierNationalite(uint32_t n, const QString& v) override { Noter("ModifierNationalite", n, v); }
    void ModifierCode(uint32_t n, const QString& v) override { Noter("ModifierCode", n, v); }
    void Supprimer(uint32_t n) override { Noter("Supprimer", n); }
};

// Serves the operations the wrappers of this library call; any other is refused.
class TServiceRessourceEssai : public TServiceRessourceEssaiSur<TServiceEssai>
{
public:
    void AjouterMatiere(uint32_t r, uint32_t m, uint8_t g, uint32_t& n, uint32_t p) override
    {
        // The output n sits before p in the signature but is skipped here: r=4, m=9, g=1, p=2 is
        // recorded as AjouterMatiere(4,9,g1,2).
        NoterCreation(n, "AjouterMatiere", r, m, g, p);
    }
    IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros& t, uint32_t m, uint8_t g, uint32_t p,
                                            TypeOptionOperationTableau o) override
    {
        return NoterResultat("AjouterMatiereAuTableau", t, m, g, p, o);
    }
    IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros& t, uint32_t m, uint32_t p, bool u,
                                                  TypeOptionOperationTableau o) override
    {
        return NoterResultat("ModifierMatierePersoDuTableau", t, m, p, u, o);
    }
    IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros& t, const TTableauNumeros& m,
                                             TypeOptionOperationTableau o) override
    {
        return NoterResultat("EnleverMatieresAuTableau", t, m, o);
    }
    void CreerRessource(uint8_t g, const QString& c, const QString& nom, const QString& p, uint32_t part, bool td,
                        uint32_t eff, bool vide, int32_t apport, uint32_t& n) override
    {
        // The types show in the entry: g carries the g prefix, eff is a plain number, and a signed
        // apport of -2 is written i-2.
        NoterCreation(n, "CreerRessource", g, c, nom, p, part, td, eff, vide, apport);
    }
    IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& t, const TTableauNumeros& p,
                                               TypeOptionOperationTableau o) override
    {
        return NoterResultat("AjouterPartitionsAuTableau", t, p, o);
    }
};

class TServiceModuleEssai : public TServiceEssai, public virtual IServiceModule
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceModule)
    TTableauNumeros Crees;
    IPtr<IResultat> DupliquerTableau(const TTableauNumeros& t, TTableauNumeros& c, TypeOptionOperationTableau o) override
    {
        IPtr<IResultat> r = NoterResultat("DupliquerTableau", t, o);
        // The answer is whatever the test put in Crees, with no link to the numbers in t; the test
        // must keep the two consistent. If the call is refused, c is left untouched.
        c = Crees;
        return r;
    }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& t, TypeOptionOperationTableau o) override
    {
        return NoterResultat("SupprimerTableau", t, o);
    }
};

class TServiceMatiereCursusEssai : public TServiceEssai, public virtual IServiceMatiereCursus
{
public:
    ORV_INTERFACES(TServiceEssai, IServiceMatiereCursus)
    uint32_t Echecs = 0;
    void SupprimerMatieresPourTableau(const TTableauNumeros& t, const TTableauNumeros& l, uint32_t& e,
                                      TypeOptionOperationTableau o) override
    {
        // e is left out of the entry because it is an output; it is then overwritten with Echecs,
        // not added to.
        Noter("SupprimerMatieresPourTableau", t, l, o);
        e = Echecs;
    }
};

// The open base of a test with its service list; the base is closed again at the end.
class AccesEssai : public ::testing::Test
{
protected:
    AccesEssai()
    {
        // The members are already built when this body runs. The list is attached before the base
        // is published, so code that reaches the base through the global finds its services list
        // in place.
        TSetupBaseXi::SetListeProxies(FBase.get(), &FListe);
        VariableBaseXiOV() = FBase.get();
    }
    // This body runs before the members are destroyed, so the global is cleared while FBase still
    // exists. It is reset to null, not to an earlier value.
    ~AccesEssai() override { VariableBaseXiOV() = nullptr; }

    // Registers a test service under the GUID of I; the list keeps it alive while it is
    // registered.
    template <class I, class S>
    S* Enregistrer(const IPtr<S>& AService)
    {
        return Enregistrer<I>(FListe, AService);
    }
    // The same in another base's list (a second base beside the open one).
    template <class I, class S>
    static S* Enregistrer(TListeProxiesServicesInvocables& AListe, const IPtr<S>& AService)
    {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(I::IID);
        p->SetServiceImpl(static_cast<I*>(AService.get()));
        AListe.DefinirProxy(I::IID, p.get());
        // A plain pointer that owns nothing, meant for setting the answers and reading the journal
        // while the service is registered.
        return AService.get();
    }
    // Takes any of the three tables, since they share TTableEssai. The article goes in with ident
    // 0 and the number to use is the one CreerCS returns, which makes this fit for a service's
    // Creation function.
    static uint32_t CreerDans(TTableEssai* ATable, const QString& ANom)
    {
        test::TypeSalleTableEssai s{0, ANom};
        return ATable->CreerCS(s);
    }

    Possede<TBaseAcces> FBase = TBaseXi::CreerBase<TBaseAcces>(0);
    TListeProxiesServicesInvocables FListe;
    test::TFauxDialogues FDialogues;
};

} // namespace test
} // namespace orv
