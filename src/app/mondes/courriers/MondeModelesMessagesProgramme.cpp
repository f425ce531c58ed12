/*
 * Serves the letter and SMS template screens over the open base: it lists and reads templates,
 * edits, creates and deletes them through the letter services, and opens the menus and file
 * dialogs the screens need. Existence is checked before a record is read, so an unknown number
 * gives a default answer. Contents travel as byte arrays and are wrapped in a stream for each
 * service call. The selection is held in the global list entry for letters, and the list filter in
 * the user's settings. Changes return the service's status for the screen to handle.
 */
#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"

#include "core/serialisation/FluxSerialisable.h"
#include "data/basexi/ListeNetBases.h"
#include "data/base/NetBase.h"
#include "domain/messages/LettreType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "mail/courrier/Courrier.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "storage/messages/NetLettres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"

#include <QAction>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QMenu>

#include <algorithm>

namespace orv {

TMondeModelesMessagesProgramme::TMondeModelesMessagesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres)
{
}

bool TMondeModelesMessagesProgramme::GestionParEleves()
{
    // A base without configuration parameters counts as not managing by students.
    return FBase.ParametresConfiguration() && FBase.ParametresConfiguration()->FGestionParEleves;
}

std::vector<uint32_t> TMondeModelesMessagesProgramme::NumerosLettresTypes(const TypeGenresIndividuMessage& AGenres,
                                                                          const TypeCategoriesMessage& ACategories)
{
    TXiLettreTypeOV* t = FBase.XiLettreType();
    return t ? t->NumerosArticlesGenresDestinataireEtCategories(AGenres, ACategories) : std::vector<uint32_t>();
}

std::vector<uint32_t> TMondeModelesMessagesProgramme::NumerosLettresTypesDuGenre(TypeGenreIndividuMessage AGenre)
{
    TXiLettreTypeOV* t = FBase.XiLettreType();
    return t ? t->NumerosArticlesGenreDestinataire(AGenre) : std::vector<uint32_t>();
}

// The readers below rely on this guard: when it is true the template table exists and holds the
// number, so they use the table directly.
bool TMondeModelesMessagesProgramme::LettreTypeExiste(uint32_t ANumero)
{
    TXiLettreTypeOV* t = FBase.XiLettreType();
    return t && ANumero != 0 && t->Existe(ANumero);
}

TypeLettreType TMondeModelesMessagesProgramme::LettreType(uint32_t ANumero)
{
    return LettreTypeExiste(ANumero) ? FBase.XiLettreType()->Get(ANumero) : TypeLettreType();
}

bool TMondeModelesMessagesProgramme::FichierPresent(uint32_t ANumero)
{
    return LettreTypeExiste(ANumero) && FBase.XiLettreType()->AvecFichierPresentArticleNumero(ANumero);
}

bool TMondeModelesMessagesProgramme::DroitModeles()
{
    return DonnerDroitsFonctionnelsUtilisateurConnecte(FBase).ActivationLettresEtSMSTypes;
}

bool TMondeModelesMessagesProgramme::LettreTypeModifiable(uint32_t ANumero)
{
    return LettreTypeExiste(ANumero) && FBase.XiLettreType()->EstModifiable(ANumero);
}

bool TMondeModelesMessagesProgramme::FichierEnregistre(uint32_t ANumero)
{
    return LettreTypeExiste(ANumero) && FBase.XiLettreType()->AvecArticleNumero(ANumero);
}

TContexteRubriques TMondeModelesMessagesProgramme::ContexteRubriques()
{
    return TContexteRubriques{&FBase, {}, {}};
}

std::vector<uint32_t> TMondeModelesMessagesProgramme::LettresTypesSelectionnees()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Courrier)].Selection.CopierVersTableau();
}

// An exception while reading is reported as false, like an ordinary failure.
bool TMondeModelesMessagesProgramme::LireLettre(uint32_t ANumero, TCourrier& ACourrier)
{
    try {
        return ACourrier.LireCourrierDeLettreTypeNumero(ANumero);
    } catch (const Exception&) {
        return false;
    }
}

TStatut TMondeModelesMessagesProgramme::EnregistrerLettre(uint32_t ANumero, const QByteArray& AContenu)
{
    // The stream is local and lent by address, so it lives only until the service returns.
    TFluxSerialisable flux;
    flux.SetDonnees(AContenu);
    return ModifierStreamFichierLettreType(FBase, ANumero, &flux, false);
}

// Signals the change to the work session of the base's network object. When either is absent
// nothing is signalled and no error is raised.
void TMondeModelesMessagesProgramme::SessionModifiee()
{
    if (auto* net = NetBaseDeLaBaseEn<TNetBase>(FBase))
        if (ISessionDeTravail* session = net->SessionDeTravail())
            session->DeclencherSessionModifiee();
}

// Null when the base has no network object of the user kind, so callers must test the result.
TCatalogueColonnes* TMondeModelesMessagesProgramme::CatalogueListes()
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

TypeGenreResolution TMondeModelesMessagesProgramme::ClasseResolution()
{
    return ClasseEcranColonnes();
}

std::optional<int32_t> TMondeModelesMessagesProgramme::LargeurCatalogueColonne(const QString& ANomColonne,
                                                                                uint8_t AGenreTaille)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(FBase);
    TCatalogueColonnes* catalogue = net ? CatalogueColonnes(*net) : nullptr;
    // A successful search leaves the catalogue on the column, and Courant() reads from there, so
    // the search must stay just before it.
    if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCourrier, ANomColonne))
        return std::nullopt;
    const TypeTableauTaille& tailles = catalogue->Courant().Taille;
    // The index is capped at the last width: with 3 widths, kind 7 reads index 2. A width of 0 is
    // returned as nullopt, not as a real width.
    const uint32_t largeur = tailles[std::min<size_t>(AGenreTaille, tailles.size() - 1)];
    return largeur > 0 ? std::optional<int32_t>(int32_t(largeur)) : std::nullopt;
}

int32_t TMondeModelesMessagesProgramme::FiltreLettresTypes()
{
    return FParametres.GetPositionListeModelesCourrier(0);
}

// Must use the same position index as FiltreLettresTypes, or the stored row would not be the one
// read back.
void TMondeModelesMessagesProgramme::DefinirFiltreLettresTypes(int32_t ALigne)
{
    FParametres.SetPositionListeModelesCourrier(0, ALigne);
}

void TMondeModelesMessagesProgramme::PublierLettresTypesSelectionnees(const std::vector<uint32_t>& ANumeros)
{
    TypeInfosListe& entree = InfosListes()[size_t(TypeGenreListe::GL_Courrier)];
    entree.Selection.Vider();
    entree.Selection.AffecterValeurs(ANumeros);
    // A lone template is also published as the selected element: {7} gives 7, while {7, 9} or no
    // template gives 0.
    entree.NoElementSelectionne = ANumeros.size() == 1 ? ANumeros.front() : 0;
}

// The name is reached in two steps, from the template to its external file number and then to that
// file's name. It is empty when the template has no registered file.
QString TMondeModelesMessagesProgramme::NomFichierLettreType(uint32_t ANumero)
{
    if (!FichierEnregistre(ANumero) || !FBase.XiFichierExterne())
        return {};
    return FBase.XiFichierExterne()->NomFichier(FBase.XiLettreType()->Get(ANumero).NumeroFichierExterne);
}

bool TMondeModelesMessagesProgramme::NomFichierPris(const QString& ANomFichier)
{
    return FBase.XiLettreType() && FBase.XiLettreType()->AvecNomFichier(ANomFichier);
}

TStatut TMondeModelesMessagesProgramme::RenommerFichierLettreType(uint32_t ANumero, const QString& ANomFichier)
{
    return ModifierNomFichierLettreType(FBase, ANumero, ANomFichier);
}

bool TMondeModelesMessagesProgramme::AbsenceRefereLettreType(uint32_t ANumero)
{
    return FBase.XiAbsenceEleve() && FBase.XiAbsenceEleve()->AuMoinsUneAbsenceRefereLaLettreTypeNumero(ANumero);
}

TStatut TMondeModelesMessagesProgramme::SupprimerLettreType(uint32_t ANumero)
{
    // The orv:: prefix reaches the free function, which this method's own name would otherwise
    // hide.
    return orv::SupprimerLettreType(FBase, ANumero);
}

QByteArray TMondeModelesMessagesProgramme::ContenuFichierLettreType(uint32_t ANumero)
{
    Possede<TFluxSerialisable> flux;
    // Both tests are needed before the stream is used: the fetch must succeed and must have
    // produced a stream. Otherwise the result is an empty array, the same as for an empty file.
    if (!RecupererStreamLettreType(FBase, ANumero, flux) || !flux)
        return {};
    return flux->Donnees();
}

// Only the recipient, category and label are taken from ALettre. The creation date is the present
// moment, the origin is the user, and the target and visibility are worked out here.
TStatutOu<uint32_t> TMondeModelesMessagesProgramme::CreerLettreType(const TypeLettreType& ALettre, const QString& ANomFichier,
                                                                    const QByteArray& AContenu)
{
    using G = TypeGenreIndividuMessage;
    const G destinataire = EntierStockeEnEnum<G>(ALettre._GenreDestinataire);
    const TypeCategorieMessage categorie = EntierStockeEnEnum<TypeCategorieMessage>(ALettre._Categorie);
    // A parents' absence letter is about a student.
    const G cible = destinataire == G::GIM_Parent && categorie == TypeCategorieMessage::CM_Absence ? G::GIM_Etudiant : destinataire;
    // Visibility to students is set for every recipient except teachers, whose templates keep the
    // default options. A parents' absence letter, for example, has the student as its target and
    // gets OVM_Etudiants.
    TypeOptionsVisibiliteMessage options;
    if (destinataire != G::GIM_Enseignant)
        options = {TypeOptionVisibiliteMessage::OVM_Etudiants};
    TFluxSerialisable flux;
    flux.SetDonnees(AContenu);
    return orv::CreerLettreType(FBase, ANomFichier, &flux, TypeOrigineCreationLettreType::OCLT_Utilisateur, ALettre.Libelle, categorie,
                                Now().Valeur(), destinataire, cible, options);
}

std::vector<TypeLettreTypeARestaurer> TMondeModelesMessagesProgramme::LettresTypesARestaurer()
{
    std::vector<TypeLettreTypeARestaurer> r;
    TXiLettreTypeOV* t = FBase.XiLettreType();
    if (!t)
        return r;
    // Sorted so that the templates are listed by ascending number, independently of the table's
    // order.
    std::vector<uint32_t> numeros = t->NumerosArticles();
    std::sort(numeros.begin(), numeros.end());
    // The second value is the negation of EstModifiable, so it is true for a template that may not
    // be modified. The file name is empty when the third value is false.
    for (uint32_t n : numeros)
        r.push_back({n, !t->EstModifiable(n), t->AvecArticleNumero(n), NomFichierLettreType(n)});
    return r;
}

QString TMondeModelesMessagesProgramme::DossierLettresLivrees()
{
    return DossierLettresTypesPredefinies();
}

// A menu under the pointer: each kind's title in bold, not selectable, then its categories.
std::optional<size_t> TMondeModelesMessagesProgramme::ChoisirCategorie(const std::vector<TypeCategorieLettre>& ALignes)
{
    QMenu menu;
    menu.setTitle(Txt_(u"SupConstCategorie"));
    std::vector<QAction*> actions;
    for (const TypeCategorieLettre& l : ALignes) {
        QAction* action = menu.addAction(l.LibelleCategorie);
        if (l.EstTitre) {
            QFont gras = action->font();
            gras.setBold(true);
            action->setFont(gras);
            action->setEnabled(false);
        }
        // Titles are stored too, so that an action's index is also its line's index in ALignes.
        // With a title followed by two categories, choosing the second category returns 2.
        actions.push_back(action);
    }
    // Blocks until the menu closes and gives null if it is dismissed. Null matches no stored
    // action, so the method then returns nullopt.
    QAction* choisie = menu.exec(QCursor::pos());
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == choisie && !ALignes[i].EstTitre)
            return i;
    return std::nullopt;
}

// Returns the root folder for template files only if it exists as a directory on this machine;
// otherwise an empty string, which leaves the file dialog to choose where it starts.
QString TMondeModelesMessagesProgramme::DossierImportLettres()
{
    TXiFichierExterne* fichiers = FBase.XiFichierExterne();
    const QString dossier = fichiers ? fichiers->GetRepertoireRacinePourGenre(TXiLettreType::GenreFichierExterne) : QString();
    return !dossier.isEmpty() && QFileInfo(dossier).isDir() ? dossier : QString();
}

// Several files "*.COU", from the templates' own folder when it exists.
QStringList TMondeModelesMessagesProgramme::ChoisirFichiersLettres()
{
    // The translated filter text receives the extension twice, once for each of its two arguments.
    const QString filtre = Format(Txt_(u"EcrListeCourrierFiltreFichiers"), {QStringLiteral(".COU"), QStringLiteral(".COU")});
    // Cancelling the dialog gives an empty list.
    return QFileDialog::getOpenFileNames(nullptr, QString(), DossierImportLettres(), filtre, nullptr, QFileDialog::ReadOnly);
}

// 0 when there is no template table.
uint32_t TMondeModelesMessagesProgramme::LettreTypeDeLibelle(const QString& ALibelle, int32_t AGenreDestinataire)
{
    return FBase.XiLettreType() ? FBase.XiLettreType()->NumeroArticleDeLibelleEtDestinataire(ALibelle, AGenreDestinataire) : 0;
}

// Unlike EnregistrerLettre, this goes through the service that modifies the file's registration as
// well as its stream.
TStatut TMondeModelesMessagesProgramme::ReenregistrerFichierLettreType(uint32_t ANumero, const QByteArray& AContenu)
{
    TFluxSerialisable flux;
    flux.SetDonnees(AContenu);
    return ModifierEnregistrementStreamFichierLettreType(FBase, ANumero, &flux);
}

} // namespace orv
