/*
 * Ties an in-memory base to its files: it builds the stored tables that suit a version, tells them
 * of state changes, and drives the reading, writing and flushing of the whole base. Setting the
 * version discards and rebuilds the data items, and this can happen while the first file is being
 * read. One list owns the data items; the name map, the table list and the files refer to them by
 * raw pointer. A reading or a complete write ends by resetting what GetEstModifiee looks at, while
 * a failed write leaves it set.
 */
#include "data/base/NetBase.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/ProceduresAttente.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/InformationApplication.h"
#include "core/serialisation/DictionnaireConvertisseurs.h"
#include "data/base/AvertissementEcriture.h"
#include "data/base/Messages.h"
#include "data/base/NetXi.h"
#include "data/base/OutilsErreurs.h"
#include "data/fichier/SystemeFichiers.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/NotifiantReseau.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Guid.h"
#include "values/conteneurs/AssociationStringObject.h"

#include <algorithm>
#include <QFileInfo>

namespace orv {

namespace {

bool VersionNulleSurTroisNumeros(const TypeVersion& AVersion)
{
    return AVersion.NoVersion == 0 && AVersion.NoSousVersion == 0 && AVersion.NoRelease == 0;
}

bool VersionNulle(const TypeVersion& AVersion)
{
    return VersionNulleSurTroisNumeros(AVersion) && AVersion.NoSousRelease == 0;
}

Possede<TNetFichierParametres> FabriqueFichierParametresParDefaut(TNetBase* ANetBase,
                                                                  TypeClasseFormatterFichier AClasse)
{
    return Creer<TNetFichierParametres>(ANetBase, AClasse, QString());
}

Possede<TNetSessionDeTravail> FabriqueSessionParDefaut(TMulticastEventsManager* AGestionnaire,
                                                                IControleBase* AControle, IInterface* AConteneur)
{
    return Creer<TNetSessionDeTravail>(AGestionnaire, AControle, AConteneur);
}

} // namespace

TNetBase::TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                   TypeClasseFormatterFichier AFormatterClass,
                   const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                   TMulticastEventsManager* AGestionnaireEvenementsExterne,
                   TFabriqueNetFichierParametres ANetFichierParametresClass,
                   TFabriqueSessionDeTravail ASessionDeTravailClass)
    : FGestionnaireEvenementsExterne(AGestionnaireEvenementsExterne),
      FGestionnaireEvenements(FairePossede<TMulticastEventsManager>()),
      FSessionDeTravailClass(ASessionDeTravailClass ? ASessionDeTravailClass : &FabriqueSessionParDefaut),
      FEtatsBase(AEtatsBase), FFormatterClass(AFormatterClass ? AFormatterClass : ClasseBinaryFormatter()),
      FBaseXiInitiale(ABaseXi), FPersonnalisationNetBase(APersonnalisationNetBase), FRangBase(AIBase)
{
    // Fetched before the parameters file is made, which receives it below. Files added later get
    // it from the same field in DeclarerNetDonnee.
    if (FPersonnalisationNetBase)
        FListeNetFormatterClass = FPersonnalisationNetBase->DonnerListeNetFormatterClass();
    const TFabriqueNetFichierParametres fabrique =
        ANetFichierParametresClass ? ANetFichierParametresClass : &FabriqueFichierParametresParDefaut;
    // The factory receives a base still under construction, without in-memory base or tables: it
    // can keep the pointer but not count on those.
    Possede<TNetFichierParametres> parametres = fabrique(this, FFormatterClass);
    parametres->SetGestionnaireEvenementsExterne(FGestionnaireEvenementsExterne);
    parametres->SetListeNetFormatterClass(FListeNetFormatterClass);
    (void)parametres->SetNomFichier(FNomBase, false);
    // A borrowed pointer, taken before the move. The parameters file becomes element 0 of
    // FNetFichiers, and SetNomBase and LibererNetDonnees count on that position.
    FNetFichierParametres = parametres.get();
    FNetFichiers.push_back(std::move(parametres));
}

void TNetBase::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    // The constructor only stored the pointer. Attaching it here also hands the in-memory base its
    // service list, through RecalculerProxies.
    SetBaseXi(FBaseXiInitiale);
}

// Members go in order of dependence: borrowed pointers before the objects they point to, data
// items before files, and the event manager last because the destruction event still passes
// through it.
TNetBase::~TNetBase()
{
    FNetBaseMere = nullptr;
    FConvertisseurs.reset();
    // The in-memory base lets go of the lists before they go.
    if (FBaseXi && !EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        TSetupBaseXi::SetListeProxies(FBaseXi, nullptr);
    FProxiesServicesPersistance = nullptr;
    FProxiesServicesLocaux.reset();
    FProxiesServicesDistants.reset();
    FNetTables.clear();
    FNetDonnees.clear();
    // Popping from the back destroys the items in reverse order of declaration, which clear() does
    // not promise.
    while (!FDonneesPossedees.empty())
        FDonneesPossedees.pop_back();
    // Cleared before its target is destroyed with FNetFichiers, so that TrouverInterface no longer
    // forwards to it.
    FNetFichierParametres = nullptr;
    while (!FNetFichiers.empty())
        FNetFichiers.pop_back();
    // The session was built on FGestionnaireEvenements, so it has to go before that manager does.
    FDelegueSessionDeTravail.reset();
    FNotifiantReseau.reset();
    FBaseXi = nullptr;
    // Handlers run when the tables, files, session and in-memory base are already gone, so they
    // can use little more than the base's own fields. An exception leaving a destructor would end
    // the process.
    try {
        DeclencherEvenement(TypeEvenementNetBase::evt_DestructionBase);
    } catch (...) {
        // A handler that fails must not stop the base from going.
    }
    FGestionnaireEvenements.reset();
}

bool TNetBase::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    // Asking for this interface creates the session if there is none yet. The reference is added
    // by hand because the caller receives a raw pointer and has to release it.
    if (AIID == ISessionDeTravail::IID) {
        if (ISessionDeTravail* s = SessionDeTravail()) {
            s->_AddRef();
            *AObjet = s;
            return true;
        }
    }
    // The parameters file answers for its own interface; the base does not implement it.
    if (AIID == INetFichierParametres::IID && FNetFichierParametres)
        return FNetFichierParametres->TrouverInterface(AIID, AObjet);
    return detail::TrouverParmi<TNetBase, IInfosNetBase, IBaseDeDonnees, IControleBase>(this, AIID, AObjet)
           || TObjetInterfacable::TrouverInterface(AIID, AObjet);
}

// ---------------------------------------------------------------------------------------------
// In-memory base and service lists

void TNetBase::SetBaseXi(TBaseXi* ABaseXi)
{
    // The outgoing in-memory base must not keep a pointer to a list owned here. A non-owning copy
    // leaves that list alone, as it does in RecalculerProxies.
    if (FBaseXi && FBaseXi != ABaseXi && !EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        TSetupBaseXi::SetListeProxies(FBaseXi, nullptr);
    FBaseXi = ABaseXi;
    RecalculerProxies();
}

void TNetBase::RecalculerProxies()
{
    // Remote services win over local ones for persistence. The in-memory base follows that choice
    // unless a lock forces the local list: with both lists and one lock,
    // FProxiesServicesPersistance is the remote list while the in-memory base uses the local one.
    // Call this after any change to the lists, the lock count or FBaseXi.
    FProxiesServicesPersistance = FProxiesServicesDistants ? FProxiesServicesDistants.get() : FProxiesServicesLocaux.get();
    if (FBaseXi && !EtatActif(TypeEtatBase::ebCopieNonProprietaire))
        TSetupBaseXi::SetListeProxies(FBaseXi, FVerrousServicesLocaux > 0 ? FProxiesServicesLocaux.get()
                                                                           : FProxiesServicesPersistance);
}

void TNetBase::SetProxiesServicesLocaux(Possede<TListeProxiesServicesInvocables> AListe)
{
    // Handing back the list already held would leave two owners of one object. Without release()
    // the parameter would free it on return while it is still in use.
    if (AListe.get() == FProxiesServicesLocaux.get()) {
        (void)AListe.release(); // the same list again
        return;
    }
    // The former list lives until the end of the method, because FProxiesServicesPersistance and
    // the in-memory base may point to it until RecalculerProxies has switched them.
    Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesServicesLocaux);
    FProxiesServicesLocaux = std::move(AListe);
    RecalculerProxies();
}

void TNetBase::SetProxiesServicesDistants(Possede<TListeProxiesServicesInvocables> AListe)
{
    if (AListe.get() == FProxiesServicesDistants.get()) {
        (void)AListe.release();
        return;
    }
    // Same delayed destruction as for the local list. Passing null brings persistence back to the
    // local services.
    Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesServicesDistants);
    FProxiesServicesDistants = std::move(AListe);
    RecalculerProxies();
}

void TNetBase::VerrouillerServicesLocaux()
{
    ++FVerrousServicesLocaux;
    RecalculerProxies();
}

void TNetBase::DeverrouillerServicesLocaux()
{
    // Locks are counted: after two locks, two unlocks are needed before the in-memory base returns
    // to the persistence list. An unlock at zero leaves the count at zero instead of making it
    // negative.
    if (FVerrousServicesLocaux > 0)
        --FVerrousServicesLocaux;
    RecalculerProxies();
}

// ---------------------------------------------------------------------------------------------
// States, version, identifier, name

void TNetBase::CopierDepuisNetBase(TNetBase* ASource)
{
    FNetBaseMere = ASource;
    ReprendreInfosNetBase(ASource);
    // May rebuild the tables, so it comes before RestaurerInfos, which fills the tables it finds.
    // The false says that this version was not read from disk.
    SetVersion(ASource->GetVersion(), false);
    TAssociationStringObject infos(true, false);
    ASource->SauverInfos(infos);
    RestaurerInfos(infos);
}

bool TNetBase::GetEstModifiee() const
{
    // A pending complete write is enough by itself. Otherwise the session decides, and a base
    // whose session has not been created counts as unmodified; asking does not create one.
    if (FEcritureCompleteNecessaire)
        return true;
    return FDelegueSessionDeTravail && FDelegueSessionDeTravail->GetSessionModifiee();
}

void TNetBase::ActiverEtatBase(TypeEtatBase AEtat)
{
    if (EtatActif(AEtat))
        return;
    // Tables are told before the flag is set here and after it is cleared in DesactiverEtatBase,
    // so in both notifications EtatActif answers false for that state. The early return spares
    // them a second notice when the state is already active.
    for (TNetXi* t : FNetTables)
        t->NotifierEntreeEtatBase(int32_t(AEtat));
    FEtatsBase |= EtatBase(AEtat);
    if (AEtat == TypeEtatBase::ebEnEnvoiPartiel)
        for (const auto& f : FNetFichiers)
            f->SetEnvoiPartiel(true);
}

void TNetBase::DesactiverEtatBase(TypeEtatBase AEtat)
{
    if (!EtatActif(AEtat))
        return;
    FEtatsBase &= ~EtatBase(AEtat);
    if (AEtat == TypeEtatBase::ebEnEnvoiPartiel)
        for (const auto& f : FNetFichiers)
            f->SetEnvoiPartiel(false);
    for (TNetXi* t : FNetTables)
        t->NotifierSortieEtatBase(int32_t(AEtat));
}

TypeVersion TNetBase::GetVersionEcriture()
{
    if (IPtr<IInformationApplication> info = DonnerInformationApplication())
        return info->GetVersion();
    return TypeVersion();
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AEstVersionLue)
{
    if (AVersion.Egale(FVersion, 3)) {
        FVersion = AVersion;
        if (AEstVersionLue)
            FVersionLue = AVersion;
        return;
    }
    // A rise in the first two numbers gives the base a new identifier: 5.2 to 5.3 does, 5.2.1 to
    // 5.2.4 does not, nor does the first version given to a base that had none. The test needs the
    // old FVersion, hence its place before the assignment.
    if (!VersionNulle(FVersion) && FVersion.EstInferieureA(AVersion, 2))
        GenereIdentifiantBase();
    FVersion = AVersion;
    if (AEstVersionLue)
        FVersionLue = AVersion;
    const TypeVersion ecriture = GetVersionEcriture();
    // This comparison uses all four numbers. The dictionary has to exist before CreerNetDonnees,
    // since AjouterNetXi hands its pointer to each table it makes.
    if (!FVersion.Egale(ecriture, 4) && !VersionNulle(FVersion))
        FConvertisseurs = FairePossede<TDictionnaireConvertisseurs>();

    // A null version leaves the base with no data items and only its parameters file. The version
    // read is reset too, even when AEstVersionLue is true.
    if (VersionNulleSurTroisNumeros(FVersion)) {
        LibererNetDonnees();
        FVersionLue = TypeVersion();
        return;
    }
    // The tables' infos are carried across the rebuild: collected before LibererNetDonnees
    // destroys the old tables, and put back once the new ones exist and
    // FaireApresCreationNetDonnees has run.
    TAssociationStringObject infos(true, false);
    SauverInfos(infos);
    LibererNetDonnees();
    CreerNetDonnees();
    // Only a base older than the version written is in conversion; an equal or later one is not.
    // Done after CreerNetDonnees so that the new tables receive the notification.
    if (FVersion.EstInferieureA(ecriture, 4))
        ActiverEtatBase(TypeEtatBase::ebEnConversion);
    else
        DesactiverEtatBase(TypeEtatBase::ebEnConversion);
    FaireApresCreationNetDonnees();
    RestaurerInfos(infos);
}

QString TNetBase::GetIdentifiantBase() const
{
    // The state hides the identifier without erasing it: once the state is withdrawn, the same
    // value is answered again.
    return EtatActif(TypeEtatBase::ebIdentifiantBaseNul) ? QString() : FIdentifiantBase;
}

void TNetBase::GenereIdentifiantBase()
{
    FIdentifiantBase = TGUID::Nouveau().ToString();
}

bool TNetBase::SetNomBase(const QString& ANomBase, bool APourFermerBase)
{
    const QString ancien = FNomBase;
    // An empty name stays empty. Any other is made absolute, so that a later change of working
    // directory does not make it designate another file.
    const QString complet = ANomBase.isEmpty() ? QString() : QFileInfo(ANomBase).absoluteFilePath();
    bool ok = true;
    if (APourFermerBase) {
        // On closing, only the base's own name changes; the files are not renamed.
        FNomBase = complet;
    } else {
        for (size_t i = 0; i < FNetFichiers.size() && ok; ++i) {
            TNetFichier* f = FNetFichiers[i].get();
            if (i == 0) {
                // A true answer is taken as a refusal: the first file gets its former name back,
                // the loop stops, and neither the base's name nor the event follows.
                if (f->SetNomFichier(complet, true)) {
                    (void)f->SetNomFichier(ancien, false);
                    ok = false;
                }
            } else if (f->SetNomFichier(ANomBase, false)) {
                ok = false;
            }
        }
        // The name is read back from the parameters file, so the base and that file agree on it.
        if (ok)
            FNomBase = FNetFichiers.front()->GetNomFichier();
    }
    if (ok && FNomBase != ancien)
        DeclencherEvenement(TypeEvenementNetBase::evt_NomBaseChange);
    return ok;
}

void TNetBase::DeclencherEvenement(TypeEvenementNetBase AEvenement)
{
    if (FGestionnaireEvenements)
        FGestionnaireEvenements->Event<TEvenementNetBase>().Invoquer(this, AEvenement);
}

// ---------------------------------------------------------------------------------------------
// Files and data items

void TNetBase::AffecterListeNetFormatterClass(const IPtr<IListeNetFormatterClass>& AListe)
{
    FListeNetFormatterClass = AListe;
    for (const auto& f : FNetFichiers)
        f->SetListeNetFormatterClass(AListe);
}

TCustomNetDonnee* TNetBase::DeclarerNetDonnee(const QString& ASuffixe, Possede<TCustomNetDonnee> ANetDonnee)
{
    // Items with the same suffix share one file, and case does not count: "abc" and "ABC" lead to
    // the same one. Otherwise a file is created with the base's current name and formatter list.
    TNetFichier* fichier = ChercherNetFichier(ASuffixe);
    if (!fichier) {
        Possede<TNetFichier> nouveau = Creer<TNetFichier>(this, FFormatterClass, ASuffixe);
        nouveau->SetListeNetFormatterClass(FListeNetFormatterClass);
        (void)nouveau->SetNomFichier(FNomBase, false);
        fichier = nouveau.get();
        FNetFichiers.push_back(std::move(nouveau));
    }
    TCustomNetDonnee* donnee = ANetDonnee.get();
    // Ownership passes to this list; the map, the table list and the file receive the raw pointer
    // only.
    FDonneesPossedees.push_back(std::move(ANetDonnee));
    EnregistrerNetDonnee(donnee);
    fichier->AjouterNetDonnee(donnee);
    return donnee;
}

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee)
{
    if (TCustomNetDonnee* ancienne = FNetDonnees.value(ANetDonnee->NomDonnee())) {
        // A data item of the same name gives way (it is owned here: it goes).
        std::erase(FNetTables, ancienne);
        // Searched by pointer and not by name, because DeclarerNetDonnee has already put the new
        // item of the same name in this list.
        for (auto it = FDonneesPossedees.begin(); it != FDonneesPossedees.end(); ++it) {
            if (it->get() == ancienne) {
                FDonneesPossedees.erase(it);
                break;
            }
        }
    }
    FNetDonnees.insert(ANetDonnee->NomDonnee(), ANetDonnee);
    // Only stored tables enter FNetTables, the list used for state notifications, infos and
    // reference checks. Other items are found through the name map.
    if (auto* table = dynamic_cast<TNetXi*>(ANetDonnee))
        FNetTables.push_back(table);
}

TNetXi* TNetBase::AjouterNetXi(TFabriqueNetXi AClasseNetXi, TClasse AClasseTableXi, const QString& ANomNetXi,
                               const QString& ASuffixe, uint32_t ANoVersion, uint32_t ANoSousVersion,
                               uint32_t ANoRelease, uint32_t ANoSousRelease)
{
    TXiClientServeur_* table = FBaseXi && AClasseTableXi ? FBaseXi->DonnerTableDeClasse(AClasseTableXi) : nullptr;
    const TypeVersion depuis = TypeVersion::FaireVersion(ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease);
    if (!AClasseNetXi || FVersion.EstInferieureA(depuis, 4)) {
        if (table)
            table->SetPersistance(IPtr<IPersistanceXi>(CreerPartage<TPersistanceBidonPourIdentsAuto>(table)));
        return nullptr;
    }
    Possede<TNetXi> netXi =
        AClasseNetXi(this, ANoSousRelease, ANoRelease, ANoSousVersion, ANoVersion, ANomNetXi, table, FBaseXi);
    // The pointer is borrowed, and null when no dictionary was needed.
    netXi->SetConvertisseurs(FConvertisseurs.get());
    return static_cast<TNetXi*>(DeclarerNetDonnee(ASuffixe, std::move(netXi)));
}

TCustomNetDonnee* TNetBase::ChercherNetDonnee(const QString& ANom) const
{
    // Names are translated from the version read, not from the current one, which may already
    // differ. Only the translated name is looked up; the name as given is not tried afterwards.
    if (FTranslateurNomNetDonnee) {
        QString traduit;
        FTranslateurNomNetDonnee->TraduireNomNetDonnee(ANom, FVersionLue, traduit);
        return FNetDonnees.value(traduit);
    }
    return FNetDonnees.value(ANom);
}

TNetFichier* TNetBase::ChercherNetFichier(const QString& ASuffixe) const
{
    for (const auto& f : FNetFichiers)
        if (f->GetSuffixe().compare(ASuffixe, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

int32_t TNetBase::IndiceNetFichier(const TNetFichier* AFichier) const
{
    for (size_t i = 0; i < FNetFichiers.size(); ++i)
        if (FNetFichiers[i].get() == AFichier)
            return int32_t(i);
    return -1;
}

int32_t TNetBase::GetNbFichiersManquants() const
{
    int32_t n = 0;
    for (const auto& f : FNetFichiers)
        if (!f->LeFichierExiste())
            ++n;
    return n;
}

int32_t TNetBase::IndiceNetTable(const TNetXi* ATable) const
{
    for (size_t i = 0; i < FNetTables.size(); ++i)
        if (FNetTables[i] == ATable)
            return int32_t(i);
    return -1;
}

QHash<QString, uint32_t> TNetBase::GetNombreArticlesParTable() const
{
    QHash<QString, uint32_t> r;
    for (TNetXi* t : FNetTables)
        r.insert(t->NomDonnee(), t->GetNombreArticles());
    return r;
}

void TNetBase::SauverInfos(TAssociationStringObject& AInfos)
{
    for (TNetXi* t : FNetTables)
        t->SauverInfos(AInfos);
}

void TNetBase::RestaurerInfos(TAssociationStringObject& AInfos)
{
    for (TNetXi* t : FNetTables)
        t->RestaurerInfos(AInfos);
}

void TNetBase::LibererNetDonnees()
{
    // The borrowed pointers go before the items they designate, so that neither list is left
    // pointing at a destroyed item.
    FNetTables.clear();
    FNetDonnees.clear();
    while (!FDonneesPossedees.empty())
        FDonneesPossedees.pop_back();
    // The parameters file is kept: FNetFichierParametres points to it, and it may be the very file
    // whose reading led to this call through SetVersion.
    while (FNetFichiers.size() > 1)
        FNetFichiers.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Session, notifier, cursors

void TNetBase::SetSauverModifications(bool AValeur)
{
    if (AValeur == FSauverModifications)
        return;
    // Turning the option on takes a fresh skeleton at once, as the starting point for later
    // changes; EcrireBase takes another after each complete save.
    FSauverModifications = AValeur;
    if (AValeur && FGestionSqueletteNetBase)
        FGestionSqueletteNetBase->PrendreNouveauSquelette();
}

ISessionDeTravail* TNetBase::SessionDeTravail()
{
    // Created on first demand, on the base's own event manager. GetEstModifiee, LireBase and
    // EcrireBase test the pointer instead of calling this method, so they do not create a session.
    if (!FDelegueSessionDeTravail)
        FDelegueSessionDeTravail = FSessionDeTravailClass(FGestionnaireEvenements.get(), this,
                                                          static_cast<IInterface*>(static_cast<IControleBase*>(this)));
    return FDelegueSessionDeTravail.get();
}

void TNetBase::CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales)
{
    FNotifiantReseau = FairePossede<TNetNotifiantReseau>(ASeuil, ANbNotifications, AAutorisationsSpeciales);
}

void TNetBase::GetSeuilsNotifications(int32_t& ASeuil, int32_t& ANbNotifications) const
{
    // CreerNotifiantReseau must have run first, here and in SetSeuilsNotifications: both use the
    // notifier directly.
    ASeuil = FNotifiantReseau->Seuil();
    ANbNotifications = FNotifiantReseau->NbNotifications();
}

void TNetBase::SetSeuilsNotifications(int32_t ASeuil, int32_t ANbNotifications)
{
    FNotifiantReseau->SetSeuil(ASeuil);
    FNotifiantReseau->SetNbNotifications(ANbNotifications);
}

void TNetBase::SauverArticlesCourants()
{
    for (TNetXi* t : FNetTables)
        if (TXiClientServeur_* xi = t->TableXi(); xi && xi->GestionCourant())
            xi->GestionCourant()->Sauver();
}

void TNetBase::RestaurerArticlesCourants()
{
    // The answer of Restaurer is dropped, so whatever one table answers, the following ones still
    // have their turn.
    for (TNetXi* t : FNetTables)
        if (TXiClientServeur_* xi = t->TableXi(); xi && xi->GestionCourant())
            (void)xi->GestionCourant()->Restaurer();
}

void TNetBase::DefinirMaximumProgression(IProgression* AProgression, int32_t AMaximum)
{
    FPositionProgression = 0;
    if (AProgression) {
        // Negative values are brought to 0 before the cast, which would otherwise turn -1 into
        // 4294967295.
        AProgression->SetValeurMax(static_cast<uint32_t>(std::max<int32_t>(AMaximum, 0)));
        AProgression->SetValeur(0);
    }
}

void TNetBase::AvancerProgression(IProgression* AProgression)
{
    ++FPositionProgression;
    if (AProgression)
        AProgression->SetValeur(static_cast<uint32_t>(std::max<int32_t>(FPositionProgression, 0)));
}

// ---------------------------------------------------------------------------------------------
// Server processing, reading and writing the whole base

TSystemeFichiers* TNetBase::SystemeFichiers() const
{
    return TSystemeFichiers::OuReel(FSystemeFichiers);
}

bool TNetBase::EnSimulation()
{
    return FRangBase != 0;
}

bool TNetBase::CommencerTraitementServeur()
{
    // There is no nesting count. A caller that receives false must leave the ending to the one
    // that received true, since TerminerTraitementServeur clears the flag at its first call.
    if (FTraitementEnCours)
        return false;
    FTraitementEnCours = true;
    if (FNotifiantReseau)
        FNotifiantReseau->CommencerTraitementReseau();
    return true;
}

void TNetBase::TerminerTraitementServeur()
{
    // Cleared before the flushes, which may raise: a failed flush then does not prevent the next
    // processing from starting.
    FTraitementEnCours = false;
    if (FNotifiantReseau)
        FNotifiantReseau->TerminerTraitementReseau();
    for (const auto& f : FNetFichiers) {
        if (!f->NecessiteFlush())
            continue;
        try {
            f->Flush();
        } catch (const EExceptionEcritureFichierPhysique&) {
            // The base is marked before the raise, so the changes still in memory go out with the
            // next complete save. The raise also ends the loop, and the files after this one are
            // not flushed in this call.
            SignalerEchecJournal();
            base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgJournalEnEchec, {FNomBase}));
        }
    }
}

void TNetBase::MemoriserBaseRecente()
{
    if (!FNomBase.isEmpty())
        MemoriserBase(FNomBase);
}

void TNetBase::SignalerEchecJournal()
{
    // Done before the event journal is looked for, so the mark holds even when none is registered.
    MarquerEcritureCompleteNecessaire();
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(base::MsgSourceJournal, base::MsgPrioriteAnomalie, base::MsgInfoFlushEnErreur,
                                  base::MsgDetailFlushEnErreur, 1);
}

IPtr<IErreur> TNetBase::LireBase(IProgression* AProgression, IBinaryFormatter* AFormatter)
{
    IPtr<IErreur> cumul;
    const QString contexte = Format(base::MsgErreurLectureBase, {FNomBase});
    DesactiverEtatBase(TypeEtatBase::ebBaseChargee);
    ActiverEtatBase(TypeEtatBase::ebEnChargement);
    QStringList lues;
    try {
        // Each stage adds its warnings to cumul under the same context. The loop below asks for
        // the file count again at each turn because the vector can grow meanwhile: if reading file
        // 0 adds two files, it goes on to 1 and 2.
        CollecterErreur(FaireAvantChargementBase().get(), cumul, contexte);
        // Reading the first file may declare the tables of the version read, and with them files.
        for (int32_t i = 0; i < GetNbNetFichiers(); ++i) {
            // A missing file that the opening let go (TraiterFichiersManquants) is not read.
            TNetFichier* fichier = GetNetFichier(i);
            // With a formatter the data comes from a stream, so presence on disk does not matter.
            // Without one, the parameters file is still attempted when it is missing, and an open
            // file is read without asking the disk.
            if (!AFormatter && !fichier->EstFichierParametres() && !fichier->EstOuvert() && !fichier->LeFichierExiste())
                continue;
            IPtr<IErreur> e = fichier->Lire(AFormatter, &lues, AProgression);
            CollecterErreur(e.get(), cumul, contexte);
        }
    } catch (...) {
        // ebBaseChargee was withdrawn at the start and is not restored here, so a base whose
        // reading raised is not taken for a loaded one.
        DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        throw;
    }
    DesactiverEtatBase(TypeEtatBase::ebEnChargement);
    // Called once the files are read; TCustomInstanciateurBase publishes a base of rank 0 at this
    // point.
    if (EtatActif(TypeEtatBase::ebEnChargementDepuisStream) && FPersonnalisationNetBase)
        FPersonnalisationNetBase->SurChargementDepuisStream(this);
    // Articles and replayed commands went in without the checked operations: every broken
    // reference is reported.
    for (TNetXi* t : FNetTables)
        CollecterErreur(t->VerifierReferences().get(), cumul, contexte);
    DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureDonnees);
    CollecterErreur(FaireApresChargementBase(AProgression).get(), cumul, contexte);
    // Set before the event, so that its handlers already see the base as loaded.
    ActiverEtatBase(TypeEtatBase::ebBaseChargee);
    DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    if (FDelegueSessionDeTravail)
        FDelegueSessionDeTravail->ReInitialiserSession();
    // With the session reinitialised above, this drops any mark left by the loading itself.
    // Warnings do not change that: they are in the returned error, which callers have to look at.
    FEcritureCompleteNecessaire = false;
    return cumul;
}

IPtr<IErreur> TNetBase::EcrireBase(IProgression* AProgression)
{
    // A base read with warnings (data that could not be read) is not written over without a
    // question: the save would make the loss permanent.
    if (FAvertissementsLecture && !ConfirmerEcritureApresLectureIncomplete(FAvertissementsLecture.get()))
        base::LeverAvecErreur<EExceptionAbandonUtilisateur>(Format(base::MsgEcritureRefuseeApresLecture, {FNomBase}));
    IPtr<IErreur> cumul;
    const QString contexte = Format(base::MsgErreurEcritureBase, {FNomBase});
    DesactiverEtatBase(TypeEtatBase::ebEnConversion);
    ActiverEtatBase(TypeEtatBase::enEnEcriture);
    ActiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
    // Withdraws the two writing states in the reverse order of their activation. Each way out of
    // the try block runs it before anything is raised again, otherwise a failed save would leave
    // the base in its writing state.
    const auto terminer = [this] {
        DesactiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
        DesactiverEtatBase(TypeEtatBase::enEnEcriture);
    };
    try {
        // The maximum covers files and tables: 3 files and 40 tables give 43, of which the loop
        // below advances 3, one for each file written.
        DefinirMaximumProgression(AProgression, GetNbNetFichiers() + GetNbNetTables());
        // Files that the layout needs and that are not open yet are created and locked.
        if (FModeOuvertureFichier != TypeModeOuvertureFichier::GOF_Aucun)
            VerrouillerFichiers({FModeOuvertureFichier},
                                OptionVerrouillage(TypeOptionVerrouillage::ov_PasNetFichierParametres) |
                                    OptionVerrouillage(TypeOptionVerrouillage::ov_SeulementPasVerrouille),
                                FGestionnaireResultatVerrouillageFichiers.get());
        for (const auto& f : FNetFichiers) {
            const IPtr<IErreur> e = f->Ecrire(nullptr, AProgression, true);
            // Collected before the blocking test, so that the exception raised next also carries
            // this file's error.
            CollecterErreur(e.get(), cumul, contexte);
            // A file that kept its former content (its image was incomplete): the save stops and
            // is raised as one whose file could not be replaced, so that no caller takes the base
            // for written. What is answered below are warnings of files written whole.
            if (ContientErreurBloquante(e.get()))
                base::LeverAvecResultat<EExceptionEcritureFichier>(
                    base::ErreurEnregistrementIncomplet(FNomBase, cumul.get()).get());
            AvancerProgression(AProgression);
        }
    } catch (const EExceptionEcritureFichier&) {
        // Write failures, including the one raised in the loop, pass on unchanged so that their
        // result is not wrapped twice. The clauses below turn other exceptions into the same
        // class, which leaves callers one type to catch once writing has begun.
        terminer();
        throw;
    } catch (const EExceptionNet& ex) {
        terminer();
        CollecterErreur(base::ErreurDeException(ex).get(), cumul, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(cumul.get());
    } catch (...) {
        terminer();
        CollecterErreur(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get(), cumul, contexte);
        base::LeverAvecResultat<EExceptionEcritureFichier>(cumul.get());
    }
    terminer();
    // A write that reported errors is a failed save: the base stays modified, the former
    // layout's files stay, and the caller tells the user.
    if (cumul)
        return cumul;
    // Every new file is written and flushed: only now do the former layout's files go.
    if (!FFichiersObsoletes.isEmpty()) {
        // Names still used by the current files are taken out of a copy of the list, ignoring
        // case. With former files "x.a" and "x.b" and a new file "X.A", only "x.b" is deleted;
        // without this step the file just written would go too.
        QStringList obsoletes = FFichiersObsoletes;
        for (const auto& f : FNetFichiers)
            obsoletes.removeIf([&](const QString& n) { return n.compare(f->GetNomFichier(), Qt::CaseInsensitive) == 0; });
        SupprimerFichiersObsoletes(obsoletes);
        FFichiersObsoletes.clear();
    }
    // Reached only when no file reported anything. After an earlier return or raise the flag keeps
    // its value, and the base still counts as modified if it did before.
    FEcritureCompleteNecessaire = false;
    // Once the base is written whole, the reading's warnings no longer apply and later saves stop
    // asking for confirmation. Until then each attempt asks again.
    FAvertissementsLecture = nullptr;
    // The files are now those of the version written.
    FVersionLue = FVersion;
    // Writing the client cache leaves the session as it is, so its changes still count as unsaved.
    if (!EtatActif(TypeEtatBase::ebEcritureCacheClient) && FDelegueSessionDeTravail)
        FDelegueSessionDeTravail->ReInitialiserSession();
    if (FSauverModifications && FGestionSqueletteNetBase)
        FGestionSqueletteNetBase->PrendreNouveauSquelette();
    // Null at this point, since a write with warnings returned earlier.
    return cumul;
}

} // namespace orv
