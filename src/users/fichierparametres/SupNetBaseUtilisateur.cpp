// The stored timetable base with the connected user's settings.

#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include "business/partitions/PartitionRegles.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Stream.h"
#include "data/basexi/PublisherBaseXi.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "runtime/application/BoiteDebogage.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/LecteurAncienParametres.h"
#include "users/fichierparametres/Messages.h"
#include "users/fichierparametres/VersionFichierParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/FiltrageRessourcesVisibilites.h"
#include "users/visibilite/Visibilites.h"

#include <QFile>
#include <QtGlobal>

#include <sys/stat.h>

namespace orv {

namespace {

using G = TypeGenreRessource;

void SignalerParDefaut(const QString& ATitre, const QString& ATexte)
{
    qWarning("%s : %s", qUtf8Printable(ATitre), qUtf8Printable(ATexte));
    (void)BoiteMessage(ATitre, ATexte, 0);
}

} // namespace

TSupNetBaseUtilisateur::TSupNetBaseUtilisateur(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                               TypeClasseFormatterFichier AFormatterClass,
                                               const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                                               TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                               TFabriqueSessionDeTravail ASessionDeTravailClass)
    : TNetBaseOV(AIBase, ABaseXi, AEtatsBase, AFormatterClass, APersonnalisationNetBase,
                 AGestionnaireEvenementsExterne, ASessionDeTravailClass),
      FSignalement(&SignalerParDefaut)
{
}

TSupNetBaseUtilisateur::~TSupNetBaseUtilisateur()
{
    LibererParametres();
}

bool TSupNetBaseUtilisateur::GetEstChargee() const
{
    return TNetBaseOV::GetEstChargee() && FBaseUtilisateurChargee;
}

void TSupNetBaseUtilisateur::Crochet(TypeCrochetParametres AQuand)
{
    if (const TCrochet& crochet = FCrochets[size_t(AQuand)])
        crochet(*this);
}

void TSupNetBaseUtilisateur::Signaler(const QString& ATitre, const QString& ATexte)
{
    if (FSignalement)
        FSignalement(ATitre, ATexte);
}

void TSupNetBaseUtilisateur::LibererParametres()
{
    if (FFiltrageEnregistre) {
        // Withdrawn only while it is still ours.
        if (DonnerExtension<IFiltrageRessourcesUtilisateur>().get() ==
            dynamic_cast<IFiltrageRessourcesUtilisateur*>(FFiltrageEnregistre.get()))
            TSingletonDictionnaireExtensions::SupprimerExtension(IFiltrageRessourcesUtilisateur::IID);
        FFiltrageEnregistre = {};
    }
    FVisibilites.reset();
    // The sections kept without their owner belonged to the settings read last.
    FSections.OublierBrutes();
    ++FGenerationParametres;
    if (FParametresSecondaires)
        FParametresSecondaires.reset();
    else if (FParametresUtilisateur != nullptr)
        LibererParametresUtilisateurDeLaBase(&FParametresUtilisateur->Base());
    FParametresUtilisateur = nullptr;
}

IPtr<IErreur> TSupNetBaseUtilisateur::FaireApresChargementBase(IProgression* AProgression)
{
    IPtr<IErreur> erreur = TNetBaseOV::FaireApresChargementBase(AProgression);
    IPtr<IErreur> erreurInit = InitialiserInfosUtilisateur();
    return erreur ? erreur : erreurInit;
}

IPtr<IErreur> TSupNetBaseUtilisateur::InitialiserInfosUtilisateur()
{
    LibererParametres();
    TBaseXiOV& base = *BaseXiOV();
    auto parametres = FairePossede<TParametresUtilisateur>(base);
    if (FSourcesCouleurs != nullptr)
        parametres->InitialiserChoixCouleurSkin(*FSourcesCouleurs);
    if (!EstBasePrincipale()) {
        SuivreParametresOccupation(*parametres);
        FParametresSecondaires = std::move(parametres);
        FParametresUtilisateur = FParametresSecondaires.get();
        return {};
    }
    FParametresUtilisateur = &RangerParametresUtilisateurDansLaBase(std::move(parametres));
    TParametresUtilisateur* p = FParametresUtilisateur;
    FVisibilites = FairePossede<TVisibilites>(base, [p] { return p->FiltrageDonneesActif(); });
    FFiltrageEnregistre = IPtr<IInterface>(CreerPartage<TFiltrageRessourcesVisibilites>(*FVisibilites));
    TSingletonDictionnaireExtensions::AjouterExtension(IFiltrageRessourcesUtilisateur::IID, FFiltrageEnregistre);
    AppliquerParametresALaBase();
    return {};
}

void TSupNetBaseUtilisateur::AppliquerParametresALaBase()
{
    TBaseXiOV& base = *BaseXiOV();
    TParametresUtilisateur& p = *FParametresUtilisateur;
    TXiRelationRessources* relations = base.XiRelationRessources();
    for (uint32_t n : relations->NumerosArticles()) {
        TypeRelationRessources r = relations->Get(n);
        const G g1 = r.GenreRessource1;
        const G g2 = r.GenreRessource2;
        bool extrait = true;
        if (g2 == G::TD || g2 == G::Option)
            extrait = (g1 == G::Groupe || g1 == G::Classe) && p.GetAvecComposantes(g1);
        else if (g1 == G::Salle && g2 == G::Salle && r.NumeroRessource1 == r.NumeroRessource2)
            extrait = base.RequetesSalles()->NumeroGroupeDeSalles(r.NumeroRessource1) == 0 ||
                      p.GetAvecComposantes(G::Salle);
        else if (g1 == G::Salle && g2 == G::Salle)
            extrait = p.GetAvecComposantes(G::Salle);
        else if (g1 == G::Groupe && g2 == G::Classe)
            extrait = p.GetAvecComposantes(G::Groupe);
        if (r.EstExtrait != extrait) {
            r.EstExtrait = extrait;
            relations->ModifierArticle(n, r);
        }
    }
    for (uint32_t n : base.XiCours()->NumerosArticles()) {
        TypeCours c = base.XiCours()->Get(n);
        if (!c.DansDomaine || !c.EstExtrait) {
            c.DansDomaine = true;
            c.EstExtrait = true;
            base.XiCours()->ModifierArticle(n, c);
        }
    }
    for (uint32_t n : base.XiProgramme()->NumerosArticles()) {
        TypeProgramme pr = base.XiProgramme()->Get(n);
        if (!pr.EstDeploye) {
            pr.EstDeploye = true;
            base.XiProgramme()->ModifierArticle(n, pr);
        }
    }
    for (TypeCrochetParametres c : {TypeCrochetParametres::ColonnesListes, TypeCrochetParametres::ChoixPlanning,
                                    TypeCrochetParametres::ModuleMail, TypeCrochetParametres::CachesVisibilite})
        Crochet(c);

    p.MatieresExtraites.Vider();
    for (uint32_t n : base.XiMatiere()->NumerosArticles())
        p.MatieresExtraites.Ajouter(n);
    p.CursusExtraits.Vider();
    for (uint32_t n : base.XiCursus()->NumerosArticles())
        p.CursusExtraits.Ajouter(n);
    p.ModulesExtraits.Vider();
    for (uint32_t n : base.XiModule()->NumerosArticles())
        p.ModulesExtraits.Ajouter(n);
    p.ParentsExtraits.Vider();
    for (uint32_t n : base.XiResponsable()->NumerosArticles())
        p.ParentsExtraits.Ajouter(n);
    // The requests the connected user made himself, through his copy in the base.
    p.MesDemandesExtraites.Vider();
    IGestionUtilisateurConnecte* connecte = base.InfosUtilisateurConnecte();
    const uint32_t identConnecte = connecte ? connecte->GetIdent() : 0;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    const uint32_t numeroConnecte = utilisateurs != nullptr ? utilisateurs->IdentEnNumero(identConnecte) : 0;
    for (uint32_t n : base.XiDemandeReservation()->NumerosArticles()) {
        const TypeDemandeReservation d = base.XiDemandeReservation()->Get(n);
        TypeCopieUtilisateur copie;
        if (d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur && identConnecte != 0 &&
            base.XiCopieUtilisateur()->TryGet(d.NumeroDemandeur, copie) && copie.NoOriginal != 0 &&
            copie.NoOriginal == numeroConnecte)
            p.MesDemandesExtraites.Ajouter(n);
    }
}

IPtr<IErreur> TSupNetBaseUtilisateur::LireInfosUtilisateur(IFormatter* AFormatter, IProgression* AProgression)
{
    if (!EstBasePrincipale() || FParametresUtilisateur == nullptr)
        return {};
    FFaireApresChargementSurCreation = false;
    TStream* flux = AFormatter->GetStream();
    const std::optional<TypeVersionParametres> version = DetecterVersionParametres(flux);
    if (!version)
        return {};
    if (version->Avant(6, 0, 0)) {
        Signaler(Txt_(u"SupNetBaseUtilisateurVersionTropAncienne"),
                 Txt_(u"SupNetBaseUtilisateurVersionTropAncienne").arg(version->EnTexte()));
        return {};
    }
    FVisibilites->DefinirEnChargement(true);
    const TContexteFichierParametres contexte{*FParametresUtilisateur, *FVisibilites, FSections};
    const int64_t debut = flux->GetPosition();
    try {
        if (version->Avant(8, 0, 0)) {
            if (LireFichierParametresAncien(contexte, flux, AProgression) != TypeIssueLectureAncienne::Complete)
                throw Exception(fichierparametres::MsgLectureAncienneIncomplete());
        } else
            (void)LireFichierParametres(contexte, AFormatter);
    } catch (const std::exception& e) {
        // What was read stays; the file itself is kept aside, then the user is told once.
        flux->Seek(debut, TSeekOrigin::soBeginning);
        QString copie;
        if (TStatut s = MettreDeCote(flux, copie); !s)
            Signaler(fichierparametres::MsgTitreParametresIllisibles(),
                     fichierparametres::MsgParametresIllisiblesSansCopie().arg(QString::fromUtf8(e.what()), s.Message()));
        else
            Signaler(fichierparametres::MsgTitreParametresIllisibles(),
                     fichierparametres::MsgParametresIllisibles().arg(QString::fromUtf8(e.what()), copie));
    }
    FVisibilites->DefinirEnChargement(false);
    VerifierCoursVidesVisibles(*version);
    return {};
}

TStatut TSupNetBaseUtilisateur::MettreDeCote(TStream* AStream, QString& ANom)
{
    // The file read is the one of this base's connected user.
    IGestionUtilisateurConnecte* connecte = BaseXiOV()->InfosUtilisateurConnecte();
    const QString original = GetNomFichierInfosUtilisateur(0, connecte ? connecte->GetIdent() : 0);
    ANom = original + fichierparametres::ExtensionFichierIllisible;
    QByteArray octets(qsizetype(AStream->GetSize()), Qt::Uninitialized);
    AStream->Seek(0, TSeekOrigin::soBeginning);
    octets.resize(qsizetype(std::max<int64_t>(0, AStream->Read(octets.data(), octets.size()))));
    // The kept copy is the user's alone and never wider than the file it keeps: a private
    // settings file does not become readable by all through its copy.
    struct stat etat = {};
    const unsigned mode = ::stat(QFile::encodeName(original).constData(), &etat) == 0 ? unsigned(etat.st_mode) & 0600 : 0600;
    return EnregistrerFichierEntier(ANom, octets, mode);
}

IPtr<IErreur> TSupNetBaseUtilisateur::EcrireInfosUtilisateur(IFormatter* AFormatter)
{
    if (EstBasePrincipale() && FParametresUtilisateur != nullptr && FVisibilites)
        EcrireFichierParametres({*FParametresUtilisateur, *FVisibilites, FSections}, AFormatter,
                                VersionEcritureParametres);
    return {};
}

IPtr<IErreur> TSupNetBaseUtilisateur::FaireApresChargementUtilisateur()
{
    FBaseUtilisateurChargee = true;
    if (!EstBasePrincipale() || FParametresUtilisateur == nullptr)
        return {};
    FVisibilites->Preferences.InitialiserPreferences(*BaseXiOV());
    FVisibilites->InitialiserToutes();
    for (size_t i = 0; i < NombreSectionsExternes; ++i)
        if (ISectionParametresUtilisateur* s = FSections.Section(TypeSectionExterne(i)))
            s->ApresChargement(!FFaireApresChargementSurCreation);
    Crochet(TypeCrochetParametres::ApresChargementCaches);
    if (FFaireApresChargementSurCreation) {
        FParametresUtilisateur->MatieresExtraites.Vider();
        for (uint32_t n = 1; n <= BaseXiOV()->XiMatiere()->NombreArticles(); ++n)
            FParametresUtilisateur->MatieresExtraites.Ajouter(n);
    }
    FParametresUtilisateur->SetSontModifies(false);
    FParametresUtilisateur->Publisher = BaseXiOV()->Publisher();
    Crochet(TypeCrochetParametres::Langue);
    Crochet(TypeCrochetParametres::FicheCours);
    return {};
}

void TSupNetBaseUtilisateur::FermerBase()
{
    FBaseUtilisateurChargee = false;
    if (EstBasePrincipale())
        Crochet(TypeCrochetParametres::Fermeture);
    LibererParametres();
    FFaireApresChargementSurCreation = true;
    TNetBaseOV::FermerBase();
}

void TSupNetBaseUtilisateur::VerifierCoursVidesVisibles(const TypeVersionParametres& AVersion)
{
    if (!(!AVersion.Avant(6, 0, 3, 1) && AVersion.Avant(6, 0, 6)) || !FVisibilites)
        return;
    TBaseXiOV& base = *BaseXiOV();
    for (uint32_t n : base.XiCours()->NumerosArticles()) {
        const TypeCours c = base.XiCours()->Get(n);
        if (c.DomaineCours.EstVide() && c.EstExtrait) {
            Signaler(Txt_(u"SupParametreUtilisateurCoursVides"), Txt_(u"SupParametreUtilisateurActiverExtraire"));
            return;
        }
    }
}

} // namespace orv
