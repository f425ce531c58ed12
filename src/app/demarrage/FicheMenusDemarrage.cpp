#include "app/demarrage/FicheMenusDemarrage.h"

#include "app/fichiers/DialoguesFichiers.h"
#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "data/basexi/ListeNetBases.h"

#include <QMenu>
#include <QMenuBar>

namespace orv {

namespace {

// The items' captions, in the menus' own words.
const char* const KMenuFichier = "&Fichier";
const char* const KMenuOuvrir = "&Ouvrir une base...";
const char* const KMenuEnregistrer = "&Enregistrer";
const char* const KMenuFermer = "&Fermer la base";
const char* const KMenuQuitter = "&Quitter";

QString Libelle(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

} // namespace

TFicheMenusDemarrage::TFicheMenusDemarrage(std::function<void()> AQuitter)
    : FQuitter(std::move(AQuitter)), FMenuSansBase(CreerMenu(false)), FMenuAvecBase(CreerMenu(true))
{
}

TFicheMenusDemarrage::~TFicheMenusDemarrage() = default;

std::unique_ptr<QMenuBar> TFicheMenusDemarrage::CreerMenu(bool AAvecBase)
{
    auto barre = std::make_unique<QMenuBar>();
    QMenu* fichier = barre->addMenu(Libelle(KMenuFichier));
    QObject::connect(fichier->addAction(Libelle(KMenuOuvrir)), &QAction::triggered,
                     [this] { ExecuterCommande(TypeCommandeRapide::ChargerBase); });
    if (AAvecBase) {
        QObject::connect(fichier->addAction(Libelle(KMenuEnregistrer)), &QAction::triggered,
                         [this] { ExecuterCommande(TypeCommandeRapide::Enregistrer); });
        QObject::connect(fichier->addAction(Libelle(KMenuFermer)), &QAction::triggered,
                         [] { (void)FermerBaseAvecConfirmation(true); });
    }
    fichier->addSeparator();
    QObject::connect(fichier->addAction(Libelle(KMenuQuitter)), &QAction::triggered, [this] {
        if (FQuitter)
            FQuitter();
    });
    return barre;
}

QMenuBar* TFicheMenusDemarrage::MenuPrincipal(bool AAvecBase)
{
    return AAvecBase ? FMenuAvecBase.get() : FMenuSansBase.get();
}

bool TFicheMenusDemarrage::ItemVisible(TypeItemMenuRapide AItem)
{
    return AItem == TypeItemMenuRapide::Enregistrer;
}

void TFicheMenusDemarrage::ExecuterCommande(TypeCommandeRapide ACommande)
{
    switch (ACommande) {
    case TypeCommandeRapide::ChargerBase: {
        QString nom;
        const auto& choisir = FabriqueGestionnaireFichier().EnvironnementFichiers().ChoisirFichier;
        if (choisir && choisir(FiltreBasesDialogue(), QString(), nom) && !nom.isEmpty())
            (void)TGestionnaireFichier::OuvrirBaseDansInterface(nom);
        break;
    }
    case TypeCommandeRapide::Enregistrer:
        if (EstNetBaseChargee(0))
            (void)CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
        break;
    default:
        break;
    }
}

} // namespace orv
