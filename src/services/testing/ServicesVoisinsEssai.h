// Test doubles of the services the resource service calls that this edition has not built
// yet: students (their withdrawal from a resource), the cursus of resources. Each records what
// it was asked; the student one also ends the memberships, as the real service would.
#pragma once

#include "core/objet/IPtr.h"
#include "data/acces/ServicesEleves.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace orv::test {

// Registers the object under I's GUID; the list keeps it alive.
template <class I, class S>
S* EnregistrerService(TListeProxiesServicesInvocables& AListe, const IPtr<S>& AService)
{
    // The proxy is fully set up before it enters the list: it carries I's IID, the same key it is
    // then registered under, so a caller who looks up I::IID finds the test object.
    IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
    p->SetService(I::IID);
    p->SetServiceImpl(static_cast<I*>(AService.get()));
    AListe.DefinirProxy(I::IID, p.get());
    // The returned plain pointer adds no reference. A caller who wants the object beyond the life
    // of the list must keep its own IPtr.
    return AService.get();
}

// Student service reduced to the withdrawal from a resource, which both records the call and
// changes the base. The modification and deletion operations have empty bodies, so a test cannot
// expect them to leave a trace in Retraits or in the tables.
class TServiceElevesRetraitEssai : public TObjetInterfacable, public virtual IServiceEleve
{
public:
    // ABase must be the base the tested resource service works on, otherwise the memberships would
    // be ended in tables the test does not look at.
    explicit TServiceElevesRetraitEssai(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceEleve)

    IPtr<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool,
                                         TypeOptionOperationTableau) override
    {
        // Recorded before the table is read, so a call for a student who has no membership of the
        // resource still shows up, and two identical calls give two entries. Withdrawing student
        // 12 from resource 40 adds the pair (12, 40).
        Retraits.emplace_back(ANumeroEleve, ANumeroRessource);
        TXiRelationRessourceEleve* periodes = FBase->XiRelationRessourceEleve();
        // The rows are selected by resource, then filtered by student, because one student may
        // have several periods in the same resource. If resource 40 has rows for students 12, 15
        // and 12, withdrawing 12 destroys the first and third and leaves the row of 15.
        for (uint32_t n : periodes->NumerosArticlesDeRessourceNumero(ANumeroRessource))
            if (periodes->Get(n).NumeroEleve == ANumeroEleve)
                periodes->DetruireCS(n);
        // An empty pointer is returned whether or not a row was destroyed; what happened is to be
        // read from Retraits and from the base.
        return {};
    }
    // Pairs of student number, then resource number, in call order. Nothing here empties the list,
    // so a test making several calls sees them accumulate.
    std::vector<std::pair<uint32_t, uint32_t>> Retraits;

    // The operations the resource service never calls.
    void Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) override {}
    // From here on the arguments are ignored: the single-student setters do nothing, and the
    // operations that return a result give back an empty pointer.
    void ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override {}
    void ModifierNom(uint32_t ANumeroEleve, const QString& ANom) override {}
    void ModifierNomJF(uint32_t ANumeroEleve, const QString& ANom) override {}
    void ModifierPrenom(uint32_t ANumeroEleve, const QString& APrenom) override {}
    IPtr<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) override { return {}; }
    void ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override {}
    void ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override {}
    // The table variants read neither the list nor the option, so an empty list, an unknown number
    // or a stop-on-error choice makes no difference to the answer.
    IPtr<IResultat> ModifierLieuTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroLieu, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) override {}
    IPtr<IResultat> ModifierPaysTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override {}
    IPtr<IResultat> ModifierSexeTableau(const TTableauNumeros& ATableauEleves, bool ASexe, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierCursus(uint32_t ANumeroEleve, const QString& ACursus) override {}
    void ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override {}
    IPtr<IResultat> ModifierRedoublantTableau(const TTableauNumeros& ATableauEleves, bool ARedoublant, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override {}
    IPtr<IResultat> ModifierModaliteAdmissionTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroModaliteAdmission, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierEmail(uint32_t ANumeroEleve, const QString& AEmail) override {}
    void ModifierAdresse1(uint32_t ANumeroEleve, const QString& AAdresse1) override {}
    void ModifierAdresse2(uint32_t ANumeroEleve, const QString& AAdresse2) override {}
    void ModifierAdresse3(uint32_t ANumeroEleve, const QString& AAdresse3) override {}
    void ModifierAdresse4(uint32_t ANumeroEleve, const QString& AAdresse4) override {}
    void ModifierCodePostal(uint32_t ANumeroEleve, const QString& ACodePostal) override {}
    void ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override {}
    void ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override {}
    void ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override {}
    void ModifierTelephoneFixe(uint32_t ANumeroEleve, const QString& ATelephone) override {}
    void ModifierTelephonePortable(uint32_t ANumeroEleve, const QString& ATelephone) override {}
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const QString& AIndicatif) override {}
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauEleves, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return {}; }
    IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override { return {}; }
    IPtr<IResultat> ModifierReceptionSMSTableau(const TTableauNumeros& ATableauEleves, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override {}
    IPtr<IResultat> ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const TTableauNumeros& ATableauEleves, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) override {}
    void ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const QString& AIdentifiant) override {}
    void ModifierMotDePasse(uint32_t ANumeroEleve, const QString& AMotDePasse) override {}
    IPtr<IResultat> ModifierMotDePasseDuTableau(const TTableauNumeros& ATableauEleves, const QString& AMotDePasse, TypeOptionOperationTableau AOption) override { return {}; }
    IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauEleves, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierIdentifiantCAS(uint32_t ANumeroEleve, const QString& AIdentifiantCAS) override {}
    IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauEleves, TypeOptionOperationTableau AOption) override { return {}; }
    IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauEleves, TypeOptionOperationTableau AOption) override { return {}; }
    void ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override {}
    IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauEleves, bool AEstPublie, TypeOptionOperationTableau AOption) override { return {}; }
    // Deletes no student and no membership, unlike RetirerDeLaRessource, so the base is unchanged
    // after this call and the next one.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauEleves, TypeOptionOperationTableau AOption) override { return {}; }
    IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override { return {}; }

private:
    // Plain pointer, not owned: the base must still exist whenever RetirerDeLaRessource is called.
    TBaseXiOV* FBase;
};

// Cursus service that touches no table: its two operations write one line of text into a shared
// journal, which a test compares with the calls it expects.
class TServiceRessourceCursusEssai : public TObjetInterfacable, public virtual IServiceRessourceCursus
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceRessourceCursus)
    IPtr<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau) override
    {
        // Removing the cursus of resource 7 gives the line "Enlever 7". The error option is not
        // written down, so a test cannot check it here.
        Journal << QStringLiteral("Enlever %1").arg(ANumeroRessource);
        return {};
    }
    IPtr<IResultat> AffecterLesCursusDeLaRessource(uint32_t ASource, uint32_t ACible, TypeOptionOperationTableau) override
    {
        // The source comes first and the target second: assigning from resource 3 to resource 8
        // gives "Affecter 3 8", which lets a test detect swapped arguments.
        Journal << QStringLiteral("Affecter %1 %2").arg(ASource).arg(ACible);
        return {};
    }
    // Both operations write to the same list, so it also shows in which order removals and
    // assignments were made.
    QStringList Journal;
};

} // namespace orv::test
