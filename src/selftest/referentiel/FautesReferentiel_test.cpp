// The suites catch faults: each test class run once against a service that breaks one rule, put
// in the test base's service list in place of the real one for that test (the real one does the
// rest), and the failure comes out with its fixed text. One table of (fault, test, text).

#include "business/documents/ServicesDocuments.h"
#include "business/services/ServiceCours.h"
#include "business/services/ServicesRessources.h"
#include "domain/cours/Cours.h"
#include "values/temps/Domaine.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/FluxSerialisable.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesEleves.h"
#include "data/acces/ServicesReferentiels.h"
#include "domain/cursus/GenreApport.h"
#include "domain/eleves/Eleve.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "selftest/cadre/TestResult.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "selftest/referentiel/TestServiceOV_Calendrier.h"
#include "selftest/referentiel/TestServiceOV_Civilite.h"
#include "selftest/referentiel/TestServiceOV_Cursus.h"
#include "selftest/referentiel/TestServiceOV_DocumentJoint.h"
#include "selftest/referentiel/TestServiceOV_Eleve.h"
#include "selftest/referentiel/TestServiceOV_Etablissement.h"
#include "selftest/referentiel/TestServiceOV_Famille.h"
#include "selftest/referentiel/TestServiceOV_GenreEtablissement.h"
#include "selftest/referentiel/TestServiceOV_LettreEnvoyee.h"
#include "selftest/referentiel/TestServiceOV_LettreType.h"
#include "selftest/referentiel/TestServiceOV_Lieu.h"
#include "selftest/referentiel/TestServiceOV_MailType.h"
#include "selftest/referentiel/TestServiceOV_MatiereCursus.h"
#include "selftest/referentiel/TestServiceOV_Pays.h"
#include "selftest/referentiel/TestServiceOV_Ponderation.h"
#include "selftest/referentiel/TestServiceOV_Province.h"
#include "selftest/referentiel/TestServiceOV_Ressource.h"
#include "selftest/referentiel/TestServiceOV_SMSEnvoye.h"
#include "selftest/referentiel/testing/EnvironnementTestsReferentielEssai.h"
#include "services/messages/ServiceMailTypeOV.h"
#include "services/ressources/ServiceRessourceOV.h"
#include "services/ressources/ServicesVoisins.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

namespace M = MessagesTestsReferentiel;

// The message of the exceptions TCiviliteFautive throws itself. The table expects it after the
// guard's prefix for a refused change, but not at all for a refused creation, whose fixed text
// stands alone.
const QString RefusEssai = QStringLiteral("Refus du service d'essai");

// The test class T with the faulty F (made from the real service of interface I, the test base
// and AMode) in the list for each of its tests; the real one back after.
template <class T, class I, class F, int AMode>
class TAvecServiceFautif : public T
{
protected:
    // Runs after the base class's own set-up and before the test method, so the swap is made in
    // the service list that the test will use.
    void SetUp() override
    {
        T::SetUp();
        TListeProxiesServicesInvocables* liste = this->BaseXiOV()->ListeProxies();
        // Kept before DefinirProxy replaces it, as TearDown needs this same proxy to put the real
        // service back.
        FAncien = liste->DonnerProxy(I::IID);
        FFautif = CreerPartage<F>(liste->template DonnerInterface<I>(), this->BaseXiOV(), AMode);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(I::IID);
        p->SetServiceImpl(static_cast<I*>(FFautif.get()));
        liste->DefinirProxy(I::IID, p.get());
    }
    void TearDown() override
    {
        // Both are checked because TearDown can be reached with no base or no saved proxy, when
        // there is nothing to put back.
        if (this->BaseXiOV() && FAncien)
            this->BaseXiOV()->ListeProxies()->DefinirProxy(I::IID, FAncien.get());
        // Released before the base class's tear-down, since the faulty service holds a reference
        // to the real one and, in some classes, a raw pointer to the test base.
        FFautif = {};
        T::TearDown();
    }

private:
    IPtr<IProxyServiceInvocable> FAncien;
    IPtr<F> FFautif;
};

// ---- the faulty services

enum : int { DoublonAccepte, CreationLevee, ModificationLevee, ReferenceLaissee };

// One class for four faults, chosen by FMode: creation has two, change and deletion one each.
// Whatever the mode does not touch goes to the real service, so a test can only stumble on the
// fault asked for.
class TCiviliteFautive : public TObjetInterfacable, public virtual IServiceCivilite
{
public:
    TCiviliteFautive(IPtr<IServiceCivilite> AReel, TBaseXiOV* ABase, int AMode) : FReel(std::move(AReel)), FBase(ABase), FMode(AMode) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCivilite)

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override
    {
        // Thrown before the real service is reached, so no civility is created.
        if (FMode == CreationLevee)
            throw Exception(RefusEssai);
        try {
            FReel->Creer(ANom, ANumeroCree);
        } catch (...) {
            // In the other modes the real refusal goes on unchanged. Without this the deletion and
            // change faults would also accept duplicates.
            if (FMode != DoublonAccepte)
                throw;
            // Gives back the number of the civility that already bears the name, so that the
            // caller sees an ordinary creation with a usable number and no exception.
            ANumeroCree = FBase->XiCivilite()->NumeroArticleDeNom(TypeChaineCourte<5>(ANom));
        }
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        if (FMode == ModificationLevee)
            throw Exception(RefusEssai);
        FReel->ModifierNom(ANumero, ANom);
    }
    // Its teachers put on another civility than the blank one, then the real deletion.
    void Supprimer(uint32_t ANumero) override
    {
        // The teachers must be moved before the real deletion, while they can still be found by
        // the number of the civility that is about to go. Afterwards none of them refers to it, so
        // they stay on the new civility and are not on the blank one the test expects.
        if (FMode == ReferenceLaissee) {
            uint32_t autre = 0;
            // Goes straight to the real service, not through this object's own Creer.
            FReel->Creer(QStringLiteral("Autr"), autre);
            // Looks at the resources one by one; only their civility is changed in the loop, and
            // no resource is added or removed.
            for (auto it = FBase->XiRessource()->Numeros(); it.Suivant();)
                if (FBase->XiRessource()->Get(it.Courant()).NumeroCivilite == ANumero)
                    DonnerServiceProfesseur(FBase->ListeProxies())->ModifierCivilite(it.Courant(), autre);
        }
        FReel->Supprimer(ANumero);
    }
    IPtr<IResultat> SupprimerTableau(const TNumeros& ANumeros, TOption AOption) override
    {
        return FReel->SupprimerTableau(ANumeros, AOption);
    }

private:
    IPtr<IServiceCivilite> FReel;
    // Not owned: the base belongs to the test, and this object is released before the test's
    // tear-down for that reason.
    TBaseXiOV* FBase;
    int FMode;
};

// A deletion that answers done without deleting; a label change whose refusal is swallowed.
class TCalendrierFautif : public TObjetInterfacable, public virtual IServiceCalendrier
{
public:
    // The base is taken without being used, because TAvecServiceFautif builds its faulty service
    // with a fixed list of arguments.
    TCalendrierFautif(IPtr<IServiceCalendrier> AReel, TBaseXiOV*, int AMode) : FReel(std::move(AReel)), FMode(AMode) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCalendrier)

    void Creer(const QString& ALibelle, uint32_t AModele, bool AParDefaut, uint32_t& ANumero) override
    {
        FReel->Creer(ALibelle, AModele, AParDefaut, ANumero);
    }
    void ModifierLibelle(uint32_t ANumero, const QString& ALibelle) override
    {
        try {
            FReel->ModifierLibelle(ANumero, ALibelle);
        } catch (...) {
            // A swallowed refusal leaves the caller with a normal return and the label as the real
            // service left it, so only a test that waits for the exception notices.
            if (FMode != DoublonAccepte)
                throw;
        }
    }
    // Returns normally in every mode without calling the real service. A test that waits for the
    // refusal to delete a calendar in use gets none, and the calendar is still there.
    void Supprimer(uint32_t) override {}

private:
    IPtr<IServiceCalendrier> FReel;
    // Compared with DoublonAccepte, which is the first enumerator and so equals 0: a row that
    // passes a plain 0 gets that mode.
    int FMode;
};

// A duplication that makes nothing.
class TCursusFautif : public TObjetInterfacable, public virtual IServiceCursus
{
public:
    // There is one fault only, so the mode has no name and the table passes 0.
    TCursusFautif(IPtr<IServiceCursus> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCursus)

    void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumero) override { FReel->Creer(ALibelle, ACode, ANumero); }
    void AjouterModule(uint32_t ACursus, uint32_t AModule, uint32_t& ANumero) override { FReel->AjouterModule(ACursus, AModule, ANumero); }
    // The number is set to 0 so that the caller reads a definite value and not whatever its
    // variable held before. The real service is not called, so no cursus and no copy of its
    // modules appears.
    void Dupliquer(uint32_t, uint32_t& ANumero) override { ANumero = 0; }

private:
    IPtr<IServiceCursus> FReel;
};

// The content sent back one byte longer than the document's.
class TDocumentServeurFautif : public TObjetInterfacable, public virtual IServiceDocumentJointServeur
{
public:
    TDocumentServeurFautif(IPtr<IServiceDocumentJointServeur> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceDocumentJointServeur)

    bool RecupererDocumentJointClient(uint32_t ANumero, TFluxSerialisable* AFlux) override
    {
        // The real read comes first because it fills the stream; the extra byte can only be added
        // to what it has put there.
        const bool lu = FReel->RecupererDocumentJointClient(ANumero, AFlux);
        // A content of 10 bytes comes back as 11, the first 10 unchanged and the last one zero.
        // The answer of the read is passed on as it is, so the fault can be seen in the content
        // alone.
        AFlux->SetDonnees(AFlux->Donnees() + QByteArray(1, '\0'));
        return lu;
    }

private:
    IPtr<IServiceDocumentJointServeur> FReel;
};

// A removal from a resource that leaves the membership.
class TEleveFautif : public test::TServiceElevesRetraitEssai
{
public:
    // The parent class takes the base; the operations not overridden below behave as it defines
    // them and do not reach the real service held here.
    TEleveFautif(IPtr<IServiceEleve> AReel, TBaseXiOV* ABase, int) : TServiceElevesRetraitEssai(ABase), FReel(std::move(AReel)) {}

    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumero) override
    {
        FReel->Creer(ANom, APrenom, ADate, ASexe, ANumero);
    }
    void InsererDansLaRessource(uint32_t AEleve, uint32_t ARessource, TDateTime ADate, uint32_t& ANumero) override
    {
        FReel->InsererDansLaRessource(AEleve, ARessource, ADate, ANumero);
    }
    // Touches nothing and returns an empty pointer, so the student is still a member when the test
    // looks for the relation.
    IPtr<IResultat> RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) override { return {}; }

private:
    IPtr<IServiceEleve> FReel;
};

// A town stored with a letter more.
class TEtablissementFautif : public TObjetInterfacable, public virtual IServiceEtablissement
{
public:
    TEtablissementFautif(IPtr<IServiceEtablissement> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceEtablissement)

    void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) override { FReel->Creer(AEtablissement, ANumero); }
    void CreerAvecRangEtRNE(uint32_t ARang, const QString& ARNE, uint32_t& ANumero) override
    {
        FReel->CreerAvecRangEtRNE(ARang, ARNE, ANumero);
    }
    // "Lyon" is stored as "Lyonx": the call succeeds and the establishment is changed, but the
    // town read back is not the one given.
    void ModifierVille(uint32_t ANumero, const QString& AVille) override { FReel->ModifierVille(ANumero, AVille + QLatin1Char('x')); }

private:
    IPtr<IServiceEtablissement> FReel;
};

// A kind made from a record whose label it does not keep.
class TGenreEtablissementFautif : public TObjetInterfacable, public virtual IServiceGenreEtablissement
{
public:
    TGenreEtablissementFautif(IPtr<IServiceGenreEtablissement> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceGenreEtablissement)

    void Creer(const QString& ALibelle, uint32_t& ANumero) override { FReel->Creer(ALibelle, ANumero); }
    void CreerSurModele(TypeGenreEtablissement& AGenre, uint32_t& ANumero) override
    {
        // Goes through the plain creation with a changed label: "Lycée" gives "Lycéez". The number
        // is that of a kind really created, so the test has to compare the label to see the fault,
        // and the rest of the model is not passed on.
        FReel->Creer(QString(AGenre.Libelle) + QStringLiteral("z"), ANumero);
    }

private:
    IPtr<IServiceGenreEtablissement> FReel;
};

// The removal of an element's sub-families for one kind that removes them for every kind.
class TFamilleFautive : public TObjetInterfacable, public virtual IServiceFamille
{
public:
    TFamilleFautive(IPtr<IServiceFamille> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceFamille)

    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override { FReel->Creer(AGenres, ANom, ANumero); }
    void AjouterSousFamilleAElement(uint32_t ASousFamille, TypeGenreFamilles AGenre, uint32_t AArticle, uint32_t& ANumero) override
    {
        FReel->AjouterSousFamilleAElement(ASousFamille, AGenre, AArticle, ANumero);
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override { FReel->ModifierNom(ANumero, ANom); }
    void AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) override { FReel->AjouterGenre(ANumero, AGenre); }
    void Supprimer(uint32_t ANumero) override { FReel->Supprimer(ANumero); }
    IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles, uint32_t AArticle, TOption AOption) override
    {
        // The kind asked for is ignored and GF_Matieres is passed in its place. A removal asked
        // for another kind therefore leaves that kind's sub-families on the element, while a
        // removal asked for GF_Matieres is the real one.
        return FReel->EnleverSousFamillesAElementDuGenre(TypeGenreFamilles::GF_Matieres, AArticle, AOption);
    }

private:
    IPtr<IServiceFamille> FReel;
};

// The exact repeat of a sent letter answered as made.
class TLettreEnvoyeeFautive : public TObjetInterfacable, public virtual IServiceLettreEnvoyeeOV
{
public:
    TLettreEnvoyeeFautive(IPtr<IServiceLettreEnvoyeeOV> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreEnvoyeeOV)

    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override
    {
        FReel->GererSuppressionCibleOuDestinataire(AGenre, ANumero);
    }
    void Creer(const QString& AFichier, TFluxSerialisable* AFlux, TypeGenreIndividuMessage AGenreDestinataire,
               const QString& ANomDestinataire, uint32_t ADestinataire, TypeGenreIndividuMessage AGenreCible,
               const QString& ANomCible, const QString& AClasseCible, uint32_t ACible, TypeCategorieMessage ACategorie,
               double ADate, const QString& ALibelleModele, uint32_t AModele, uint32_t& ANumero) override
    {
        // The first creation goes through as usual; when the real service refuses the repeat, the
        // exception stops here and ANumero keeps the value it had at that point. The test, which
        // waits for an exception, then fails with the text for a duplicate not refused.
        try {
            FReel->Creer(AFichier, AFlux, AGenreDestinataire, ANomDestinataire, ADestinataire, AGenreCible, ANomCible,
                         AClasseCible, ACible, ACategorie, ADate, ALibelleModele, AModele, ANumero);
        } catch (...) {
        }
    }

private:
    IPtr<IServiceLettreEnvoyeeOV> FReel;
};

// A deletion of a template that leaves it.
class TLettreTypeFautive : public TObjetInterfacable, public virtual IServiceLettreTypeOV
{
public:
    TLettreTypeFautive(IPtr<IServiceLettreTypeOV> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceLettreTypeOV)

    void Creer(const QString& AFichier, TFluxSerialisable* AFlux, TypeOrigineCreationLettreType AOrigine, const QString& ALibelle,
               TypeCategorieMessage ACategorie, double ADate, TypeGenreIndividuMessage AGenreDestinataire,
               TypeGenreIndividuMessage AGenreCible, const TypeOptionsVisibiliteMessage& AOptions, uint32_t& ANumero) override
    {
        FReel->Creer(AFichier, AFlux, AOrigine, ALibelle, ACategorie, ADate, AGenreDestinataire, AGenreCible, AOptions, ANumero);
    }
    // Returns as if done, without a call to the real service, so the template is still found after
    // its deletion.
    void Supprimer(uint32_t) override {}

private:
    IPtr<IServiceLettreTypeOV> FReel;
};

// A place label accepted twice (in another country).
class TLieuFautif : public TObjetInterfacable, public virtual IServiceLieu
{
public:
    TLieuFautif(IPtr<IServiceLieu> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceLieu)

    void Creer(const QString& ALibelle, uint32_t APays, uint32_t& ANumero) override
    {
        // Whatever the real creation throws is swallowed, not only the refusal of a duplicate, so
        // a creation that failed for another reason would look made as well.
        try {
            FReel->Creer(ALibelle, APays, ANumero);
        } catch (...) {
        }
    }
    // Passed on with its refusals, as is the deletion: creation is the one faulty operation of
    // this class.
    void ModifierLibelle(uint32_t ANumero, const QString& ALibelle) override { FReel->ModifierLibelle(ANumero, ALibelle); }
    void Supprimer(uint32_t ANumero) override { FReel->Supprimer(ANumero); }

private:
    IPtr<IServiceLieu> FReel;
};

// A nationality shared: the refusal of the second swallowed.
class TPaysFautif : public TObjetInterfacable, public virtual IServicePays
{
public:
    TPaysFautif(IPtr<IServicePays> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServicePays)

    void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumero) override
    {
        FReel->Creer(ANom, ANationalite, ACode, ANumero);
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override { FReel->ModifierNom(ANumero, ANom); }
    void ModifierNationalite(uint32_t ANumero, const QString& ANationalite) override
    {
        // Only the exception is lost: the nationality is not forced on the second country, so the
        // fault is a missing refusal and not a duplicate in the data.
        try {
            FReel->ModifierNationalite(ANumero, ANationalite);
        } catch (...) {
        }
    }
    // The refusals for the name and the code still come through, which keeps the failure tied to
    // the nationality.
    void ModifierCode(uint32_t ANumero, const QString& ACode) override { FReel->ModifierCode(ANumero, ACode); }
    void Supprimer(uint32_t ANumero) override { FReel->Supprimer(ANumero); }

private:
    IPtr<IServicePays> FReel;
};

// A province used by a student's address deleted: the address emptied first.
class TProvinceFautive : public TObjetInterfacable, public virtual IServiceProvince
{
public:
    TProvinceFautive(IPtr<IServiceProvince> AReel, TBaseXiOV* ABase, int) : FReel(std::move(AReel)), FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceProvince)

    void Creer(const QString& ANom, uint32_t& ANumero) override { FReel->Creer(ANom, ANumero); }
    void Modifier(uint32_t ANumero, const QString& ANom) override { FReel->Modifier(ANumero, ANom); }
    void Supprimer(uint32_t ANumero) override
    {
        // The students are looked up once, before the first change, and each address gets province
        // 0 through the student service. This must precede the real deletion, which then finds no
        // address using the province and goes through where the test expects a refusal.
        for (uint32_t eleve : FBase->XiEleve()->NumerosArticlesDeProvinceAdresseNumero(ANumero))
            DonnerServiceEleve(FBase->ListeProxies())->ModifierProvinceAdresse(eleve, 0);
        FReel->Supprimer(ANumero);
    }

private:
    IPtr<IServiceProvince> FReel;
    TBaseXiOV* FBase;
};

// A second SMS of one gateway identifier answered as made.
class TSMSEnvoyeFautif : public TObjetInterfacable, public virtual IServiceSMSEnvoyeOV
{
public:
    TSMSEnvoyeFautif(IPtr<IServiceSMSEnvoyeOV> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceSMSEnvoyeOV)

    void GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenre, uint32_t ANumero) override
    {
        FReel->GererSuppressionCibleOuDestinataire(AGenre, ANumero);
    }
    void Creer(const QString& AIdentifiant, double ADate, TypeGenreIndividuMessage AGenreCible, const QString& ANomCible,
               const QString& AClasseCible, uint32_t ACible, TypeGenreIndividuMessage AGenreDestinataire,
               const QString& ANomDestinataire, const QString& ATelephone, uint32_t ADestinataire, const QString& ALibelle,
               uint32_t AModele, const QString& ATexte, uint32_t& ANumero) override
    {
        // The same swallowing as for sent letters: the second message with a known identifier
        // returns normally and no number is given for it.
        try {
            FReel->Creer(AIdentifiant, ADate, AGenreCible, ANomCible, AClasseCible, ACible, AGenreDestinataire, ANomDestinataire,
                         ATelephone, ADestinataire, ALibelle, AModele, ATexte, ANumero);
        } catch (...) {
        }
    }

private:
    IPtr<IServiceSMSEnvoyeOV> FReel;
};

// The subjects of a cursus duplicated into nothing.
class TMatiereCursusFautive : public TObjetInterfacable, public virtual IServiceMatiereCursus
{
public:
    TMatiereCursusFautive(IPtr<IServiceMatiereCursus> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiereCursus)

    void CreerPourLElementDuGenre(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, TypeNatureApport ANature,
                                  double AECTS, uint32_t ALibelle, uint32_t& ANumero) override
    {
        FReel->CreerPourLElementDuGenre(AMatiere, AGenre, AElement, ANature, AECTS, ALibelle, ANumero);
    }
    void ModifierQuotite(uint32_t AMatiereCursus, uint32_t AType, int32_t ADuree, uint32_t& ANumero) override
    {
        FReel->ModifierQuotite(AMatiereCursus, AType, ADuree, ANumero);
    }
    // Has no result to betray it: the call returns and the target element is left with the
    // subjects it had, so the test must count or read them to notice.
    void DupliquerLesMatieresDeLElementDuGenre(uint32_t, TypeGenreApport, uint32_t) override {}
    void SupprimerMatieresPourTableau(const TTableauNumeros& AMatieresCursus, const TTableauNumeros& ALibelles,
                                      uint32_t& AEchecs, TypeOptionOperationTableau AOption) override
    {
        FReel->SupprimerMatieresPourTableau(AMatieresCursus, ALibelles, AEchecs, AOption);
    }

private:
    IPtr<IServiceMatiereCursus> FReel;
};

// A weighting in use deleted all the same: its courses are given another one first.
class TPonderationFautive : public TObjetInterfacable, public virtual IServicePonderation
{
public:
    TPonderationFautive(IPtr<IServicePonderation> AReel, TBaseXiOV* ABase, int) : FReel(std::move(AReel)), FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServicePonderation)

    void Creer(uint32_t AValeur, uint32_t& ANumero) override { FReel->Creer(AValeur, ANumero); }
    void Supprimer(uint32_t ANumero) override
    {
        // Courses refer to a weighting in two separate ways, the second through the T2 index, and
        // either one is enough to count as a use. Both lists are taken before any course is
        // changed.
        const std::vector<uint32_t> premiers = FBase->XiCours()->NumerosArticlesDePonderationNumero(ANumero);
        const std::vector<uint32_t> seconds = FBase->XiCours()->NumerosArticlesDePonderationT2Numero(ANumero);
        // A weighting that no course uses is deleted directly, without creating a replacement.
        if (!premiers.empty() || !seconds.empty()) {
            uint32_t autre = 0;
            // One replacement serves both lists. It comes from the real service, so its number is
            // that of a weighting that exists before the courses are moved to it.
            FReel->Creer(99999, autre);
            TypeDomaine semaines;
            // Week 1 to the last week of the year, so that no week of a course is left out of the
            // change and still on the old weighting.
            semaines.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
            TTableauNumeros dest;
            // Each change is made only for a list that has courses in it. The results are dropped,
            // so a course that could not be changed shows up only if the real deletion below
            // refuses.
            if (!premiers.empty())
                (void)DonnerServiceCours(FBase->ListeProxies())
                    ->ModifierPonderationTableau(premiers, autre, semaines, dest, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
            if (!seconds.empty())
                (void)DonnerServiceCours(FBase->ListeProxies())
                    ->ModifierPonderationT2Tableau(seconds, autre, semaines, dest, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        }
        // Reached with the uses moved away, so the real service has no course left to object to
        // and deletes a weighting that was in use when the test asked.
        FReel->Supprimer(ANumero);
    }

private:
    IPtr<IServicePonderation> FReel;
    TBaseXiOV* FBase;
};

// Two classes without common students answered as linked: the real service but for that.
class TRessourceFautive : public TServiceRessource
{
public:
    // Derives from the real class instead of forwarding to it, so the operations not overridden
    // are the real code running on this object. The real service is only read here, to borrow its
    // NetBase; the cast to a reference throws std::bad_cast if the list holds another
    // implementation.
    TRessourceFautive(IPtr<IServiceRessource> AReel, TBaseXiOV* ABase, int)
        : TServiceRessource(ABase->ListeProxies(), dynamic_cast<TServiceRessource&>(*AReel).NetBase(), ABase)
    {
    }
    // Answers 1 as the number of a link without looking at the students and without storing
    // anything. Both the missing refusal and the non-zero number look like success to the caller.
    void AjouterLien(uint32_t, uint32_t, bool, uint32_t& ANumeroCree) override { ANumeroCree = 1; }
};

// A mail template's label accepted twice: the refusal swallowed.
class TMailTypeFautif : public TObjetInterfacable, public virtual IServiceMailTypeOV
{
public:
    TMailTypeFautif(IPtr<IServiceMailTypeOV> AReel, TBaseXiOV*, int) : FReel(std::move(AReel)) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceMailTypeOV)

    void ModifierLibelle(uint32_t ANumero, const QString& ALibelle) override { FReel->ModifierLibelle(ANumero, ALibelle); }
    void ModifierObjet(uint32_t ANumero, const QString& AObjet) override { FReel->ModifierObjet(ANumero, AObjet); }
    void ModifierTexte(uint32_t ANumero, const QString& ATexte) override { FReel->ModifierTexte(ANumero, ATexte); }
    void Supprimer(uint32_t ANumero) override { FReel->Supprimer(ANumero); }
    void Creer(TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie, const QString& ALibelle,
               const QString& AObjet, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptions,
               uint32_t& ANumero) override
    {
        // A label already taken is refused by the real service and the refusal ends here, so the
        // test goes on as if a second template had been made. The changes of label, object and
        // text keep their refusals.
        try {
            FReel->Creer(AOrigine, ACategorie, ALibelle, AObjet, ATexte, AOptions, ANumero);
        } catch (...) {
        }
    }
    void Modifier(uint32_t ANumero, TypeOrigineCreationMailType AOrigine, TypeCategorieModeleMail ACategorie,
                  const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                  const TypeOptionsVisibiliteMessage& AOptions) override
    {
        FReel->Modifier(ANumero, AOrigine, ACategorie, ALibelle, AObjet, ATexte, AOptions);
    }

private:
    IPtr<IServiceMailTypeOV> FReel;
};

// ---- the table

// The failures of the test named AMethode of the suite of T, run alone.
template <class T>
QStringList Echecs(const char* AMethode)
{
    // T is the class already wrapped by TAvecServiceFautif, so each test of this suite swaps the
    // service in its own SetUp and puts it back in its TearDown.
    Possede<TTestSuite> suite = TTestSuite::DeClasse<T>();
    QStringList messages;
    for (TTest* t : suite->Tests()) {
        // A name that matches no test gives an empty list, which no row expects: a misspelt or
        // renamed method therefore fails the comparison and does not pass unseen.
        if (t->GetName() != QString::fromLatin1(AMethode))
            continue;
        auto r = FairePossede<TTestResult>();
        r->Run(*t);
        // Failures may begin with the seed of the run, a number that would spoil an exact
        // comparison: "RandSeedSetup: -12 Texte" becomes "Texte". The anchor keeps the same words
        // untouched further on in a message.
        static const QRegularExpression graine(QStringLiteral("^RandSeedSetup: -?\\d+ "));
        for (const auto& f : r->Failures())
            messages << QString(f->ThrownExceptionMessage()).remove(graine);
        // Errors are marked with a prefix so that an exception escaping from the test is told from
        // a failure bearing the same text. They keep their seed, if they have one.
        for (const auto& f : r->Errors())
            messages << QStringLiteral("erreur : ") + f->ThrownExceptionMessage();
    }
    return messages;
}

// One row of the table: the fault in words, printed when a check fails, the run that provokes it,
// and the text that must come out.
struct TCasFaute
{
    const char* Faute;
    // Hides the template types, which differ from row to row, behind one signature. It also delays
    // the run: nothing is executed while the table is built, only once the loop has made an
    // environment.
    std::function<QStringList()> Executer;
    QString Attendu;
    // The failure also written to the run's error file.
    bool DansFichierErreurs = false;
};

// Joins a guard's prefix and the message it wraps, both read as UTF-8. With the prefix alone the
// result is either a complete text or, when it ends on " : ", the beginning of one.
QString Texte(const char* APrefixe, const char* AMessage = "")
{
    return QString::fromUtf8(APrefixe) + QString::fromUtf8(AMessage);
}

// Runs the rows one after the other, each in an environment of its own. A row whose text differs
// is reported and the next ones still run, whereas a failed ASSERT ends the whole test.
TEST(FautesReferentiel, ChaqueFauteDuServiceDonneSonTexteFixe)
{
    const TCasFaute cas[] = {
        {"doublon de civilité accepté",
         [] { return Echecs<TAvecServiceFautif<TTestServiceCivilite, IServiceCivilite, TCiviliteFautive, DoublonAccepte>>("TesterCreer"); },
         Texte(M::DoublonNonDeclenche)},
        {"création de civilité levée",
         [] { return Echecs<TAvecServiceFautif<TTestServiceCivilite, IServiceCivilite, TCiviliteFautive, CreationLevee>>("TesterCreer"); },
         Texte(M::CreationSimpleImpossible)},
        {"modification valide de civilité levée",
         [] {
             // The exception is thrown by the faulty service itself, so its message is known and
             // the row can give the full text: the guard's prefix, then RefusEssai.
             return Echecs<TAvecServiceFautif<TTestServiceCivilite, IServiceCivilite, TCiviliteFautive, ModificationLevee>>(
                 "TesterModifierNom");
         },
         Texte(M::GardeModification) + RefusEssai},
        {"professeur laissé sur une autre civilité que la vide",
         [] {
             // The deletion itself succeeds here; the failure comes from the test's check on the
             // teachers, and the guard's prefix is put before its message.
             return Echecs<TAvecServiceFautif<TTestServiceCivilite, IServiceCivilite, TCiviliteFautive, ReferenceLaissee>>(
                 "TesterSupprimer");
         },
         Texte(M::GardeSuppression, M::CiviliteNonAffecteeAuDefaut)},
        {"calendrier utilisé supprimé",
         [] { return Echecs<TAvecServiceFautif<TTestServiceCalendrier, IServiceCalendrier, TCalendrierFautif, 0>>("TesterSupprimer"); },
         Texte(M::GardeSuppression, M::CalendrierUtiliseNonSupprimable)},
        {"libellé de calendrier partagé",
         [] {
             return Echecs<TAvecServiceFautif<TTestServiceCalendrier, IServiceCalendrier, TCalendrierFautif, DoublonAccepte>>(
                 "TesterModifierLibelle");
         },
         Texte(M::GardeModification, M::ProblemeUnicite)},
        {"duplication de cursus sans copie",
         [] { return Echecs<TAvecServiceFautif<TTestServiceCursus, IServiceCursus, TCursusFautif, 0>>("TesterDupliquer"); },
         Texte(M::GardeDuplication, M::ProblemeDuplication)},
        {"document renvoyé d'un octet de plus",
         [] {
             // The service replaced is IServiceDocumentJointServeur, not the IServiceDocumentJoint
             // that the class is described with: the content goes through the server interface,
             // and the other keeps its real service.
             return Echecs<TAvecServiceFautif<TTestServiceDocumentJoint, IServiceDocumentJointServeur, TDocumentServeurFautif, 0>>(
                 "TesterRecupererDocumentJointClient");
         },
         Texte(M::GardeModification, M::ModificationImpossible)},
        {"élève laissé dans la classe",
         [] { return Echecs<TAvecServiceFautif<TTestServiceEleve, IServiceEleve, TEleveFautif, 0>>("TesterRetirerDeLaRessource"); },
         Texte(M::GardeRetrait, M::RelationRessourceNonSupprimee)},
        {"ville d'établissement altérée",
         [] {
             // ModificationImpossible is also the text expected for the document with one byte
             // more; the name of the fault, printed with each check, tells the two rows apart.
             return Echecs<TAvecServiceFautif<TTestServiceEtablissement, IServiceEtablissement, TEtablissementFautif, 0>>(
                 "TesterModifierVille");
         },
         Texte(M::GardeModification, M::ModificationImpossible)},
        {"genre d'établissement sur modèle sans son libellé",
         [] {
             // The text stands alone, with no guard's prefix before it, unlike the changes and
             // deletions above.
             return Echecs<TAvecServiceFautif<TTestServiceGenreEtablissement, IServiceGenreEtablissement, TGenreEtablissementFautif, 0>>(
                 "TesterCreerSurModele");
         },
         Texte(M::CreationSurModeleImpossible)},
        {"sous-familles enlevées pour un autre genre",
         [] {
             // The method tested removes, yet the prefix expected is GardeAjout and not the
             // GardeRetrait of the student's row. It must match what the test class gives, so it
             // is not to be aligned with the name of the method.
             return Echecs<TAvecServiceFautif<TTestServiceFamille, IServiceFamille, TFamilleFautive, 0>>(
                 "TesterEnleverSousFamillesAElementDuGenre");
         },
         Texte(M::GardeAjout, M::NoCreeNonPresente)},
        {"lettre envoyée répétée acceptée",
         [] {
             // The same fixed text serves for each duplicate that should have been refused on
             // creation: civility, sent letter, place and SMS.
             return Echecs<TAvecServiceFautif<TTestServiceLettreEnvoyee, IServiceLettreEnvoyeeOV, TLettreEnvoyeeFautive, 0>>(
                 "TesterCreer");
         },
         Texte(M::DoublonNonDeclenche)},
        {"lettre type non supprimée",
         [] { return Echecs<TAvecServiceFautif<TTestServiceLettreType, IServiceLettreTypeOV, TLettreTypeFautive, 0>>("TesterSupprimer"); },
         Texte(M::GardeSuppression, M::LettreTypeNonSupprimee)},
        {"libellé de lieu accepté deux fois dans deux pays",
         [] { return Echecs<TAvecServiceFautif<TTestServiceLieu, IServiceLieu, TLieuFautif, 0>>("TesterCreer"); },
         Texte(M::DoublonNonDeclenche)},
        {"nationalité partagée",
         [] { return Echecs<TAvecServiceFautif<TTestServicePays, IServicePays, TPaysFautif, 0>>("TesterModifierNationalite"); },
         Texte(M::GardeModification, M::ProblemeUnicite)},
        {"province utilisée par une adresse supprimée",
         [] { return Echecs<TAvecServiceFautif<TTestServiceProvince, IServiceProvince, TProvinceFautive, 0>>("TesterSupprimer"); },
         Texte(M::GardeSuppression, M::ProvinceSupprimee)},
        {"second SMS du même identifiant de passerelle accepté",
         [] { return Echecs<TAvecServiceFautif<TTestServiceSMSEnvoye, IServiceSMSEnvoyeOV, TSMSEnvoyeFautif, 0>>("TesterCreer"); },
         Texte(M::DoublonNonDeclenche)},
        {"cursus dupliqué sans ses matières",
         [] {
             // Needs the fault in the service of the subjects; the duplication of a cursus without
             // a copy, higher up, is a fault of IServiceCursus and another test class.
             return Echecs<TAvecServiceFautif<TTestServiceMatiereCursus, IServiceMatiereCursus, TMatiereCursusFautive, 0>>(
                 "TesterDupliquerLesMatieresDeLElementDuGenre");
         },
         Texte(M::MatiereCursusNonDupliquee)},
        {"pondération encore utilisée supprimée",
         [] { return Echecs<TAvecServiceFautif<TTestServicePonderation, IServicePonderation, TPonderationFautive, 0>>("TesterSupprimer"); },
         Texte(M::GardeSuppression)},
        {"deux classes sans élèves communs liées",
         [] { return Echecs<TAvecServiceFautif<TTestServiceRessource, IServiceRessource, TRessourceFautive, 0>>("TesterAjouterLien"); },
         Texte(M::ProblemeLienSansEleves)},
        {"libellé de mail type accepté deux fois (rapporté par le fichier d'erreurs)",
         [] { return Echecs<TAvecServiceFautif<TTestServiceMailType, IServiceMailTypeOV, TMailTypeFautif, 0>>("TesterCreer"); },
         QStringLiteral("Problème sur test création simple : ") + Texte(M::DoublonNonDeclenche), true},
    };
    for (const TCasFaute& c : cas) {
        // Made before the run and destroyed at the end of each turn, so what one faulty service
        // has written does not reach the next row.
        test::TEnvironnementTestsReferentielEssai environnement;
        ASSERT_TRUE(environnement.Valide());
        const QStringList echecs = c.Executer();
        // A text ending on a guard's prefix is followed by the service's own message.
        if (c.Attendu.endsWith(QStringLiteral(" : "))) {
            // Checked with ASSERT because front() below may not be called on an empty list.
            ASSERT_EQ(echecs.size(), 1) << c.Faute;
            // The length must exceed the prefix's: a guard followed by no message at all is not
            // accepted. What the message says is left open, as the service words it.
            EXPECT_TRUE(echecs.front().startsWith(c.Attendu) && echecs.front().size() > c.Attendu.size())
                << c.Faute << " : " << echecs.front().toStdString();
        } else {
            // Compares the whole list, so a second failure or an error beside the expected text
            // also fails the row.
            EXPECT_EQ(echecs, QStringList{c.Attendu}) << c.Faute;
        }
        if (c.DansFichierErreurs) {
            // Read while the environment of this row still exists, after the run that is expected
            // to have written the failure there.
            QFile fichier(TTestService::FichierErreursTests());
            ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << c.Faute;
            // The words looked for are plain ASCII and stop before the end of the message, so they
            // are found with this Latin-1 reading whether the accents in the file are written in
            // Latin-1 or in UTF-8.
            EXPECT_TRUE(QString::fromLatin1(fichier.readAll()).contains(QStringLiteral("Doublon non d"))) << c.Faute;
        }
    }
}

} // namespace
