/*
 * Gives the settings pages and the contribution dialog sessions held wholly in memory, which a
 * test prepares and inspects through public fields. In the settings world, the lunch-break service
 * writes into the same block that the world shows to the pages, so a change is visible at the next
 * read. The catalogue notes a change before deciding whether to refuse it, so its journal holds
 * refused calls as well. The contribution dialog's world stands apart and shares no state with the
 * settings one.
 */
#pragma once
// For tests and benches: the session of the establishment settings as spies. The lunch-break
// service writes into a block of its own and notes each call, or raises for the operations
// named in Refuser; the sites catalogue keeps its sites and one travel a pair of sites in
// memory and refuses what it is told to; colour choices are answered as set, the host's part
// (access, boxes) is the shared fake's. Translations answer nothing, so the pages show their French texts.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/Exception.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "screens/planning/parametres/ApportProfesseurs.h"
#include "screens/planning/parametres/CatalogueSites.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace orv::test {

// Works on a block it does not own, which must outlive it. The recorded setters hand Noter the
// operation's name, the argument as text and the write itself as a lambda, so the write is left to
// Noter.
class TServiceDemiPensionEssai : public TObjetInterfacable,
                                 public virtual IServiceDemiPension,
                                 public TJournalOperationsEssai
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceDemiPension)

    explicit TServiceDemiPensionEssai(TParametresDemiPension& ABloc) : Bloc(ABloc) {}

    // The value is not passed to the journal, unlike those of the setters below: switching on and
    // switching off are noted alike, and only FActivation tells them apart.
    void ModifierActivation(bool A) override { Noter(QStringLiteral("Activation"), QString(), [&] { Bloc.FActivation = A; }); }
    void ModifierDebut(uint32_t A) override { Noter(QStringLiteral("Debut"), QString::number(A), [&] { Bloc.FDebut = A; }); }
    void ModifierFin(uint32_t A) override { Noter(QStringLiteral("Fin"), QString::number(A), [&] { Bloc.FFin = A; }); }
    void ModifierDureeService(uint32_t A) override
    {
        Noter(QStringLiteral("DureeService"), QString::number(A), [&] { Bloc.FDuree = A; });
    }
    void ModifierGenresRessources(const TypeGenresRessourcesEx& A) override
    {
        // The lunch break is on exactly when some kind is given.
        Noter(QStringLiteral("GenresRessources"), QString::number(A.Bits), [&] {
            // Two fields change under one noted operation, so a page that gives kinds leaves no
            // "Activation" entry of its own. The kinds are noted as the number made by their bits.
            Bloc.FGenresRessources = A;
            Bloc.FActivation = !A.EstVide();
        });
    }
    // This setter and the others with an empty body neither note the call nor touch the block, so
    // a test cannot observe them here.
    void ModifierRegroupementAutourDP(bool) override {}
    void ModifierEspacementMinimumClasse(uint32_t) override {}
    void ModifierEspacementMinimumProfesseur(uint32_t) override {}
    void ModifierPlaceDemiJournee(uint32_t A) override
    {
        Noter(QStringLiteral("PlaceDemiJournee"), QString::number(A), [&] { Bloc.FPlaceDemiJournee = A; });
    }
    void ModifierPauseActive(int32_t, bool) override {}
    void ModifierPausePlace(int32_t, uint32_t) override {}

    // A reference, so that writes land in the owner's block and not in a copy.
    TParametresDemiPension& Bloc;
    // Its journal: Appels, and Refuser naming the operations ("Debut", "Fin", "PlaceDemiJournee"…)
    // that raise.
};

// Sites and travels live in two maps, numbered by separate counters that only grow, so the number
// of a deleted site is not given again. Reads are not noted. The setters reach their entry with
// operator[], which inserts a missing one, so they expect numbers that the catalogue itself handed
// out.
class TCatalogueSitesEssai : public ICatalogueSites
{
public:
    struct TypeSiteEssai
    {
        QString Nom;
        TColor Couleur = clBtnFace;
        bool Defaut = false;
        bool Utilise = false;
    };

    // A site, and a travel from every site before it, delay 0.
    uint32_t Ajouter(const QString& ANom, bool ADefaut = false)
    {
        // The travels are made before the site enters the map, so the loop cannot pair it with
        // itself. Adding sites 1, 2 and 3 in turn makes travel 1 between 1 and 2, then travels 2
        // and 3 from sites 1 and 2 to site 3. Nothing is noted in Appels, which leaves the journal
        // empty after a test's setup.
        const uint32_t n = ++FDernierSite;
        for (const auto& [autre, s] : Sites)
            Trajets[++FDernierTrajet] = {autre, n, 0};
        Sites[n] = {ANom, clBtnFace, ADefaut, false};
        return n;
    }

    uint32_t GetNombreSites() const override { return uint32_t(Sites.size()); }
    uint32_t GetNumeroSite(uint32_t AOrdre) const override
    {
        // AOrdre counts from 1 in name order and 0 answers an order out of range. With site 1
        // "Nord" and site 2 "Annexe", order 1 gives site 2. The sort is redone at each call, so a
        // rename can move a site to another order.
        const std::vector<uint32_t> tri = Tri();
        return AOrdre >= 1 && AOrdre <= tri.size() ? tri[AOrdre - 1] : 0;
    }
    // An unknown number gets a neutral answer in this getter and the three below; without the
    // count test, at() would throw.
    QString GetNomSite(uint32_t N) const override { return Sites.count(N) ? Sites.at(N).Nom : QString(); }
    TColor GetCouleurSite(uint32_t N) const override { return Sites.count(N) ? Sites.at(N).Couleur : clBtnFace; }
    bool EstUnSiteParDefaut(uint32_t N) const override { return Sites.count(N) && Sites.at(N).Defaut; }
    bool EstSiteUtilise(uint32_t N) const override { return Sites.count(N) && Sites.at(N).Utilise; }
    TStatut Creer(const QString& ANom, TColor C) override
    {
        Appels << QStringLiteral("Creer %1").arg(ANom);
        if (Refuse(QStringLiteral("Creer")))
            return TStatut::Echec(RaisonRefus);
        // Ajouter also creates the travels to the existing sites, so a site made through the page
        // is as complete as one from the setup. It is never the default one.
        Sites[Ajouter(ANom)].Couleur = C;
        return TStatut::Succes();
    }
    TStatut SetNomSite(uint32_t N, const QString& ANom) override
    {
        Appels << QStringLiteral("SetNomSite %1 %2").arg(N).arg(ANom);
        if (Refuse(QStringLiteral("SetNomSite")))
            return TStatut::Echec(RaisonRefus);
        Sites[N].Nom = ANom;
        return TStatut::Succes();
    }
    TStatut SetCouleurSite(uint32_t N, TColor C) override
    {
        Appels << QStringLiteral("SetCouleurSite %1 %2").arg(N).arg(C);
        if (Refuse(QStringLiteral("SetCouleurSite")))
            return TStatut::Echec(RaisonRefus);
        Sites[N].Couleur = C;
        return TStatut::Succes();
    }
    TStatut Supprimer(uint32_t N) override
    {
        Appels << QStringLiteral("Supprimer %1").arg(N);
        if (Refuse(QStringLiteral("Supprimer")))
            return TStatut::Echec(RaisonRefus);
        // Neither Defaut nor Utilise is consulted: a test that wants a refusal puts "Supprimer" in
        // Refuser.
        Sites.erase(N);
        // The travels of the site go with it, or they would name a site that no longer exists.
        // erase returns the next iterator, since the erased one may not be advanced. Deleting site
        // 1 among 1, 2 and 3 leaves only the travel between 2 and 3.
        for (auto it = Trajets.begin(); it != Trajets.end();)
            it = it->second.A == N || it->second.B == N ? Trajets.erase(it) : std::next(it);
        return TStatut::Succes();
    }
    TStatut ModifierParDefaut(uint32_t N) override
    {
        Appels << QStringLiteral("ModifierParDefaut %1").arg(N);
        if (Refuse(QStringLiteral("ModifierParDefaut")))
            return TStatut::Echec(RaisonRefus);
        // Every site is rewritten, so the former default is cleared in the same pass and at most
        // one remains. A number that matches no site leaves none.
        for (auto& [numero, s] : Sites)
            s.Defaut = numero == N;
        return TStatut::Succes();
    }

    std::vector<uint32_t> NumerosTrajets() const override
    {
        // The map yields its keys in ascending order, which is also the order in which the travels
        // were created.
        std::vector<uint32_t> n;
        for (const auto& [numero, t] : Trajets)
            n.push_back(numero);
        return n;
    }
    // Goes from the travel to its site number and then to the name, so a renamed site shows at
    // once in its travels.
    QString GetNomSiteA(uint32_t T) const override { return Trajets.count(T) ? GetNomSite(Trajets.at(T).A) : QString(); }
    QString GetNomSiteB(uint32_t T) const override { return Trajets.count(T) ? GetNomSite(Trajets.at(T).B) : QString(); }
    // An unknown travel reads as 0, the same answer as a travel without delay.
    int32_t GetDureeTrajet(uint32_t T) const override { return Trajets.count(T) ? Trajets.at(T).Duree : 0; }
    TStatut SetDureeTrajet(uint32_t T, int32_t D) override
    {
        Appels << QStringLiteral("SetDureeTrajet %1 %2").arg(T).arg(D);
        if (Refuse(QStringLiteral("SetDureeTrajet")))
            return TStatut::Echec(RaisonRefus);
        Trajets[T].Duree = D;
        return TStatut::Succes();
    }
    // Plain text without unit, easy to compare in a test: 90 gives "90" and a delay of -3 gives
    // "-3".
    QString StrDureeTrajet(int32_t D) const override { return D == 0 ? QStringLiteral("Aucun") : QString::number(D); }

    TypeGenreActivation GetGenreActivation() const override { return Mode; }
    TStatut SetGenreActivation(TypeGenreActivation G) override
    {
        Appels << QStringLiteral("SetGenreActivation %1").arg(int(G));
        return Poser(QStringLiteral("SetGenreActivation"), [&] { Mode = G; });
    }
    // Pauses count from 1 to 3 while the array counts from 0; reading any other number answers
    // false.
    bool GetActivationPause(int32_t P) const override { return P >= 1 && P <= 3 && PausesActives[size_t(P - 1)]; }
    TStatut SetActivationPause(int32_t P, bool A) override
    {
        Appels << QStringLiteral("SetActivationPause %1 %2").arg(P).arg(A);
        // P is used as an index once the change is accepted, so it must be 1 to 3 here.
        return Poser(QStringLiteral("SetActivationPause"), [&] { PausesActives[size_t(P - 1)] = A; });
    }
    // With the starting values, pause 2 reads place 8; a number outside 1 to 3 reads 0.
    uint32_t GetPlacePause(int32_t P) const override { return P >= 1 && P <= 3 ? PlacesPauses[size_t(P - 1)] : 0; }
    TStatut SetPlacePause(int32_t P, uint32_t Pl) override
    {
        Appels << QStringLiteral("SetPlacePause %1 %2").arg(P).arg(Pl);
        return Poser(QStringLiteral("SetPlacePause"), [&] { PlacesPauses[size_t(P - 1)] = Pl; });
    }
    uint32_t GetMaxChangements(TypeGenreRessource G) const override
    {
        // Any kind other than Professeur reads the class maximum, and the setter below splits the
        // kinds in the same way.
        return G == TypeGenreRessource::Professeur ? MaxProfs : MaxClasses;
    }
    TStatut SetMaxChangements(TypeGenreRessource G, uint32_t V) override
    {
        Appels << QStringLiteral("SetMaxChangements %1 %2").arg(int(G)).arg(V);
        return Poser(QStringLiteral("SetMaxChangements"),
                     [&] { (G == TypeGenreRessource::Professeur ? MaxProfs : MaxClasses) = V; });
    }

    // For travels made by Ajouter, A is the site that was there first and B the one just added.
    struct TypeTrajetEssai
    {
        uint32_t A = 0, B = 0;
        int32_t Duree = 0;
    };
    std::map<uint32_t, TypeSiteEssai> Sites;
    std::map<uint32_t, TypeTrajetEssai> Trajets;
    TypeGenreActivation Mode = TypeGenreActivation::Aucune;
    std::array<bool, 3> PausesActives{};
    std::array<uint32_t, 3> PlacesPauses{{4, 8, 12}};
    uint32_t MaxProfs = 1;
    uint32_t MaxClasses = 1;
    // One entry a change: the operation's name, then its arguments separated by spaces, as in
    // "SetDureeTrajet 2 90".
    QStringList Appels;
    // Holds bare operation names, without arguments: "SetDureeTrajet" refuses that change for
    // every travel until it is taken out.
    QSet<QString> Refuser;
    // The reason a refused change that tells one gives.
    QString RaisonRefus = QStringLiteral("Refusé par le service d'essai");

private:
    bool Refuse(const QString& AOperation) const { return Refuser.contains(AOperation); }
    // A parameter's change: refused with RaisonRefus when told to, else written.
    template <class F>
    TStatut Poser(const QString& AOperation, F AEcrire)
    {
        // Checked before the write runs, so a refused change leaves the stored value as it was.
        if (Refuse(AOperation))
            return TStatut::Echec(RaisonRefus);
        AEcrire();
        return TStatut::Succes();
    }
    std::vector<uint32_t> Tri() const
    {
        std::vector<uint32_t> n;
        for (const auto& [numero, s] : Sites)
            n.push_back(numero);
        // The map is ordered by number, hence this sort by name. Names that differ only in case
        // compare equal, and std::sort promises no order between them, so a test should not rely
        // on one.
        std::sort(n.begin(), n.end(), [this](uint32_t a, uint32_t b) {
            return Sites.at(a).Nom.compare(Sites.at(b).Nom, Qt::CaseInsensitive) < 0;
        });
        return n;
    }

    // Incremented before use, so the first number is 1 and 0 stays free for the "no site" answer
    // of GetNumeroSite.
    uint32_t FDernierSite = 0;
    uint32_t FDernierTrajet = 0;
};

// Ties the fake service, block and catalogue together for one page under test. The pages reach
// them through the interface, the test through the public fields, and both see the same objects.
class TMondeParametresEtablissementEssai : public THoteEcranEssai<IMondeParametresEtablissement>
{
public:
    TMondeParametresEtablissementEssai() : Service(CreerPartage<TServiceDemiPensionEssai>(Bloc))
    {
        // 20 places a day, 2 an hour: the break's window from place 8 to 12, a meal of 2 places.
        Bloc.FDebut = 8;
        // Written straight into the block, not through the service, so these starting values leave
        // no trace in its journal. With LibellePlace, the window runs from 12h00 to 14h00.
        Bloc.FFin = 12;
        Bloc.FDuree = 2;
        Bloc.FPlaceDemiJournee = 8;
    }

    bool AdministrateurProfil() const override { return Administrateur; }
    uint32_t PlacesParJour() const override { return NombrePlacesParJour; }
    uint32_t PlacesParHeure() const override { return NombrePlacesParHeure; }
    QString LibellePlace(uint32_t APlace) const override
    {
        // The day starts at 8 o'clock. Place 3 at 2 places an hour: 480 + 180 / 2 = 570 minutes,
        // shown as "09h30". With 0 places an hour the division is skipped and every place reads
        // "00h00".
        const uint32_t minutes = NombrePlacesParHeure ? 8 * 60 + APlace * 60 / NombrePlacesParHeure : 0;
        return QStringLiteral("%1h%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    QString DureeEnChaine(uint32_t ANombrePlaces) const override { return QStringLiteral("%1 places").arg(ANombrePlaces); }
    TTempsJoursHoraires TempsJoursHoraires() const override
    {
        TTempsJoursHoraires t;
        t.PlacesParHeure = NombrePlacesParHeure;
        t.PlacesParJour = NombrePlacesParJour;
        // The lambda keeps a pointer to this world, so the grid returned must not be used after
        // it. The counts above are copied now, whereas a label follows NombrePlacesParHeure as it
        // stands when asked. The position is ignored: all positions share the same labels.
        t.LibelleHeure = [this](TypePositionPlage, uint32_t APlace) { return LibellePlace(APlace); };
        t.VisibleEcran = [](TypePositionPlage, uint32_t) { return true; };
        return t;
    }
    // Null here, and an empty pointer from the service below: the case where typing a label into a
    // row title is refused.
    const TParametresLibelleHeure* LibellesHeure() const override { return nullptr; }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override { return {}; }
    const TParametresDemiPension* DemiPension() const override { return &Bloc; }
    // Built on the one service of this world at each call, so a single journal gathers what the
    // page does over several requests.
    IPtr<IServiceDemiPension> ServiceDemiPension() override { return IPtr<IServiceDemiPension>(Service.get()); }
    ICatalogueSites* Sites() override { return &Catalogue; }
    bool ChoisirCouleur(TColor& ACouleur) override
    {
        // A negative CouleurChoisie, the starting value, plays a cancelled dialog: ACouleur keeps
        // what the page passed in.
        if (CouleurChoisie < 0)
            return false;
        ACouleur = CouleurChoisie;
        return true;
    }
    void RepeindreAffichageCourant() override { ++Repeints; }
    bool ActualiserColonnesSites() override
    {
        ++ColonnesActualisees;
        // The call is counted, but the current display is reported as not laid out again.
        return false;
    }
    // An empty answer makes TraduireOuDefaut return the text its caller supplied.
    QString Traduire(QStringView) const override { return QString(); }

    // Declared before Service because members are built in declaration order: the constructor
    // binds the service to this block, which must exist by then.
    TParametresDemiPension Bloc;
    IPtr<TServiceDemiPensionEssai> Service;
    TCatalogueSitesEssai Catalogue;
    bool Administrateur = true;
    // With 2 places an hour from 8 o'clock, 20 places make a day that ends at 18h00. A test that
    // changes either count should also check that the break's places still fit.
    uint32_t NombrePlacesParJour = 20;
    uint32_t NombrePlacesParHeure = 2;
    TColor CouleurChoisie = -1;
    int Repeints = 0;
    int ColonnesActualisees = 0;
};

// The contribution dialog's session: a selection of relations whose teacher is the relation's
// number plus 1000 (0 for the relations in Injoignables), statuses of NombreSemaines weeks, and
// every service call noted, refused for the teachers in Refuses.
class TMondeApportEssai : public IMondeApport
{
public:
    QString OngletCourant() const override { return Onglet; }
    bool CFAActive() const override { return CFA; }
    std::vector<uint32_t> RelationsSelectionnees() const override { return Selection; }
    // Relation 5 gives teacher 1005, so two reachable relations never share a teacher.
    uint32_t ProfesseurDeRelation(uint32_t R) const override { return Injoignables.count(R) ? 0 : R + 1000; }
    QString NomProfesseur(uint32_t P) const override { return QStringLiteral("Prof%1").arg(P); }
    TStatut ModifierApportAnnuelDuTableau(const std::vector<uint32_t>& AProfesseurs, int32_t ACentiemes) override
    {
        QStringList n;
        for (uint32_t p : AProfesseurs)
            n << QString::number(p);
        // The whole selection makes one entry: teachers 1001 and 1002 with 150 hundredths are
        // noted as "ApportAnnuel [1001,1002] 150".
        Appels << QStringLiteral("ApportAnnuel [%1] %2").arg(n.join(QLatin1Char(','))).arg(ACentiemes);
        // Accepted or refused as a whole, where ModifierQuotite below decides teacher by teacher
        // and can fail for some of a series only.
        return RefuserTableau ? TStatut::Echec(QStringLiteral("Droits insuffisants")) : TStatut::Succes();
    }
    TStatut ModifierQuotite(TypeGenreSaisie AGenre, uint32_t P, int32_t V) override
    {
        Appels << QStringLiteral("Quotite %1 %2 %3").arg(int(AGenre)).arg(P).arg(V);
        return Refuses.count(P) ? TStatut::Echec(QStringLiteral("Quotité refusée")) : TStatut::Succes();
    }
    // The status number is ignored: all statuses have the same number of weeks.
    uint32_t NombreSemainesStatut(uint32_t) const override { return NombreSemaines; }
    int32_t ValeurInitiale(TypeGenreSaisie, bool) const override { return ValeurDepart; }
    // Only the showing is counted. The hiding below leaves no trace, so a test cannot check here
    // that the two are paired.
    void AfficherPatience(const QString&) override { ++Patiences; }
    void MasquerPatience() override {}
    void RafraichirListeCourante() override { ++ListesRafraichies; }
    void TrierListes() override { ++Tris; }
    void MettreAJourLignesSelectionnees() override { ++LignesMisesAJour; }
    void Alerter(const QString& AMessage) override { Alertes << AMessage; }
    QString Traduire(QStringView) const override { return QString(); }

    QString Onglet = QStringLiteral("PROFESSEURS");
    bool CFA = false;
    std::vector<uint32_t> Selection;
    std::set<uint32_t> Injoignables;
    // Holds teacher numbers, while Injoignables holds relation numbers: to refuse the teacher of
    // relation 5, put 1005 here.
    std::set<uint32_t> Refuses;
    bool RefuserTableau = false;
    uint32_t NombreSemaines = 30;
    int32_t ValeurDepart = 0;
    QStringList Appels;
    // Kept apart from Appels, so the order between an alert and a service call is not recorded.
    QStringList Alertes;
    int Patiences = 0;
    int ListesRafraichies = 0;
    int Tris = 0;
    int LignesMisesAJour = 0;
};

} // namespace orv::test
