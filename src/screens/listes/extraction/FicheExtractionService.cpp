/*
 * Lets the user gather resources in four lists and turns them into a recorded extraction action on
 * services. Names arrive from a combo box or from text typed into a list, and both ways end in
 * AjouterRubrique, which accepts only resources present in Offertes. A button press copies the
 * rows into TableSelection, records one action, closes the dialog, then has the services
 * recomputed and displayed. The lists are numbered from 1 in the public methods and from 0 in the
 * arrays.
 */
#include "screens/listes/extraction/FicheExtractionService.h"

#include "screens/dialogues/ControleNomme.h"
#include "screens/listes/extraction/ActionsExtractionServices.h"
#include "screens/planning/jourshoraires/MondeExtractionCours.h"
#include "screens/planning/jourshoraires/SaisieLigneListe.h"

#include "business/rubriques/Rubrique.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace orv {

namespace {

// Holds the resource number of a row. Rows are compared and collected by this number, never by
// their text.
constexpr int RoleRessourceService = Qt::UserRole + 1;

QString TexteExtractionService(const char16_t* ACle, const char* ADefaut)
{
    // The default is decoded as UTF-8 because captions such as "Matières" carry accents.
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

// The four lists in the order of the selection's sets.
struct TListeExtractionService
{
    TypeGenreRubrique Genre;
    const char* Liste;
    const char* Saisie;
    const char16_t* Cle;
    const char* Defaut;
};
// Entry i serves Listes[i], Saisies[i], Offertes[i] and TableSelection.Tables[i], so the order
// cannot change alone: the rooms at index 3 are list 4 for the public methods, and the colour band
// is tied to index 0.
const std::array<TListeExtractionService, 4> ListesExtractionService = {{
    {TypeGenreRubrique::RubMatiere, "ListeMatieres", "SaisieMatieres", u"SupConstMatieres1", "Matières"},
    {TypeGenreRubrique::RubProfesseur, "ListeEnseignants", "SaisieEnseignants", u"SupConstEnseignants1", "Enseignants"},
    {TypeGenreRubrique::RubClasse, "ListeDiplomes", "SaisieDiplomes", u"SupConstDiplomes2", "Diplômes"},
    {TypeGenreRubrique::RubSalle, "ListeSalles", "SaisieSalles", u"SupConstSalles1", "Salles"},
}};

} // namespace

struct TFicheExtractionService::TImpl
{
    TImpl(TFicheExtractionService& AFiche, TContexteFicheExtractionService& AContexte) : Fiche(AFiche), Contexte(AContexte) {}

    TFicheExtractionService& Fiche;
    // Kept by reference, so the context must outlive the dialog.
    TContexteFicheExtractionService& Contexte;
    // Finds the controls by object name, for Bouton and BtnDepuisExtraction. The widgets belong to
    // their Qt parents.
    QHash<QString, QWidget*> Controles;
    std::array<QListWidget*, 4> Listes{};
    std::array<QComboBox*, 4> Saisies{};
    // The resources a list may receive. AjouterRubrique takes the label and colour of a new row
    // from here.
    std::array<std::vector<TElementExtraction>, 4> Offertes;
    // Lives as long as the dialog and is not emptied between presses.
    TypeSelectionExtractionService TableSelection;

    template <class T>
    T* Creer(const char* ANom, QWidget* AParent)
    {
        auto* c = ControleNomme<T>(AParent, ANom); // owned by its parent
        Controles.insert(c->objectName(), c);
        return c;
    }

    void Construire();
    // The resources chosen in the selection dialog opened on a typed name: added, or for a typed
    // line (ALigne from 0) the first of them in that line's place.
    void Saisir(size_t AListe, int ALigne, const QString& ATexte);
    void RemplirSelection();
    void Enregistrer(TypeGenreOperationService AGenre);
    void BoutonClick(int ATag);
};

void TFicheExtractionService::TImpl::Construire()
{
    Fiche.setWindowTitle(TexteExtractionService(u"EcrExtractionServiceTitreFiche", "Extraction des services"));
    Fiche.resize(304, 365);
    auto* principal = new QVBoxLayout(&Fiche);
    for (size_t i = 0; i < ListesExtractionService.size(); ++i) {
        const TListeExtractionService& l = ListesExtractionService[i];
        auto* titre = new QLabel(QStringLiteral("+ ") + TexteExtractionService(l.Cle, l.Defaut), &Fiche);
        principal->addWidget(titre);
        Listes[i] = Creer<QListWidget>(l.Liste, &Fiche);
        Listes[i]->setMinimumHeight(40);
        principal->addWidget(Listes[i], 1);
        // Delete removes the rubric of the selected row.
        auto* suppression = FairePossede<QShortcut>(QKeySequence::Delete, Listes[i]).release(); // owned by the list
        // The four lists each bind Delete. Limited to the widget with the focus, the key acts on
        // one list; with a window-wide context the four shortcuts would be ambiguous.
        suppression->setContext(Qt::WidgetShortcut);
        QListWidget* liste = Listes[i];
        const int32_t numero = int32_t(i) + 1;
        QObject::connect(suppression, &QShortcut::activated, [this, liste, numero] {
            if (liste->currentRow() >= 0)
                Fiche.RetirerRubrique(numero, liste->currentRow());
        });
        // A name typed into the list opens the selection dialog on it (Enter), beside the list.
        FairePossede<TSaisieLigneListe>(*liste, [this, i](int ALigne, const QString& ATexte) {
            Saisir(i, ALigne, ATexte);
        }).release(); // owned by the list
        // The input row: choosing a resource adds its rubric.
        Saisies[i] = Creer<QComboBox>(l.Saisie, &Fiche);
        principal->addWidget(Saisies[i]);
        // The activated signal comes from a user's choice and not from setCurrentIndex, so going
        // back to the blank entry below does not run this handler again.
        QObject::connect(Saisies[i], &QComboBox::activated, [this, i, numero](int AIndex) {
            // Index 0 is the blank entry, hence the shift by one: choosing entry 2 adds
            // Offertes[i][1].
            if (AIndex > 0 && size_t(AIndex) <= Offertes[i].size())
                Fiche.AjouterRubrique(numero, Offertes[i][size_t(AIndex) - 1].Numero);
            // Back to blank whatever was chosen: the box adds to the list and keeps no value of
            // its own.
            Saisies[i]->setCurrentIndex(0);
        });
        // Without a Monde the offer stays empty: the box has just its blank entry and
        // AjouterRubrique returns false for any number.
        if (Contexte.Monde)
            Offertes[i] = Contexte.Monde->Ressources(l.Genre);
        Saisies[i]->addItem(QString());
        for (const TElementExtraction& e : Offertes[i])
            Saisies[i]->addItem(e.Libelle);
    }
    auto* limiter = Creer<TSXSkinCheckBox>("BtnDepuisExtraction", &Fiche);
    limiter->SetCaption(TexteExtractionService(u"EcrExtractionServiceLimiter", "Limiter la recherche aux services extraits"));
    limiter->setMinimumSize(280, 17);
    limiter->InitialiserChecked(false);
    principal->addWidget(limiter);
    auto* boutons = new QHBoxLayout;
    // The tag is what BoutonClick switches on: negative cancels, 0 extracts, 1 adds, 2 removes.
    // The button named BtnRemplacer is the one captioned "Extraire".
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        int Tag;
    } actions[] = {{"BtnAnnuler", u"SupConstAnnuler1", "Annuler", -1},
                   {"BtnAjouter", u"SupConstAjouter", "Ajouter", 1},
                   {"BtnEnlever", u"SupConstEnlever1", "Enlever", 2},
                   {"BtnRemplacer", u"SupConstExtraire1", "Extraire", 0}};
    for (const auto& a : actions) {
        auto* b = Creer<TSXbsSkinButton>(a.Nom, &Fiche);
        b->SetCaption(TexteExtractionService(a.Cle, a.Defaut));
        b->setFixedSize(68, 25);
        // Copied so that the handler owns its value; the actions array is gone once Construire
        // returns.
        const int tag = a.Tag;
        b->OnClick = [this, tag] { BoutonClick(tag); };
        boutons->addWidget(b);
    }
    principal->addLayout(boutons);
}

void TFicheExtractionService::TImpl::Saisir(size_t AListe, int ALigne, const QString& ATexte)
{
    if (!Contexte.Monde)
        return;
    QListWidget& liste = *Listes[AListe];
    const bool remplacement = ALigne >= 0 && ALigne < liste.count();
    const std::vector<uint32_t> choisies =
        Contexte.Monde->SaisirRessources(ListesExtractionService[AListe].Genre, ATexte, remplacement, &liste);
    // Nothing chosen leaves the list as it was, the typed-over row included.
    if (choisies.empty())
        return;
    // A resource created meanwhile is offered too.
    Offertes[AListe] = Contexte.Monde->Ressources(ListesExtractionService[AListe].Genre);
    const int32_t numero = int32_t(AListe) + 1;
    if (!remplacement) {
        // The result is ignored: a resource already listed or not offered adds no row, and the
        // following ones are still tried.
        for (uint32_t n : choisies)
            (void)Fiche.AjouterRubrique(numero, n);
        return;
    }
    const uint32_t nouvelle = choisies.front();
    // Choosing the resource the row already holds, or number 0, leaves the row alone.
    if (nouvelle == 0 || liste.item(ALigne)->data(RoleRessourceService).toUInt() == nouvelle)
        return;
    Fiche.RetirerRubrique(numero, ALigne);
    // Counted after the removal, because AjouterRubrique also returns true for a resource already
    // listed. Replacing A by D in A, B, C gives B, C, D, and D is then moved to the front.
    // Replacing A by C gives B, C with no new row, and moving the last one would disturb the
    // order.
    const int avant = liste.count();
    if (Fiche.AjouterRubrique(numero, nouvelle) && liste.count() > avant)
        liste.insertItem(ALigne, liste.takeItem(liste.count() - 1));
}

void TFicheExtractionService::TImpl::RemplirSelection()
{
    // Added to what an earlier press of the same dialog left there.
    for (size_t i = 0; i < Listes.size(); ++i)
        for (int r = 0; r < Listes[i]->count(); ++r)
            TableSelection.Tables[i].push_back(Listes[i]->item(r)->data(RoleRessourceService).toUInt());
    // Has to follow the pushes and precede the reads of the selection in BoutonClick and
    // Enregistrer.
    TableSelection.Normaliser();
}

void TFicheExtractionService::TImpl::Enregistrer(TypeGenreOperationService AGenre)
{
    // Without Actions nothing is recorded, yet the dialog still closes as accepted.
    if (Contexte.Actions)
        Contexte.Actions->AjouterActionExtractionServices({AGenre, false, TableSelection});
}

void TFicheExtractionService::TImpl::BoutonClick(int ATag)
{
    // Cancelling returns before the lists are read, so TableSelection and the recorded actions
    // stay untouched.
    if (ATag < 0) {
        Fiche.reject();
        return;
    }
    RemplirSelection();
    switch (ATag) {
    case 0:
        // Ticked, the extraction is appended to the actions recorded so far. Unticked, those are
        // dropped first and the replacement starts the record afresh; dropping them after
        // recording would lose the new action too.
        if (static_cast<TSXSkinCheckBox*>(Controles.value(QStringLiteral("BtnDepuisExtraction")))->Checked()) {
            Enregistrer(TypeGenreOperationService::GOS2_Extraire);
        } else {
            if (Contexte.Actions)
                Contexte.Actions->OublierActionsExtractionServices();
            Enregistrer(TypeGenreOperationService::GOS1_Remplacer);
        }
        break;
    case 1:
        // An empty selection adds no action, but the dialog still closes and the services are
        // recomputed. Extracting and removing record their action even when it is empty.
        if (!TableSelection.EstVide())
            Enregistrer(TypeGenreOperationService::GOS3_Ajouter);
        break;
    default:
        Enregistrer(TypeGenreOperationService::GOS4_Retirer);
        break;
    }
    Fiche.accept();
    // Closed with OK: the services are recomputed with the recorded actions and shown again.
    if (Contexte.Actions) {
        // The list is refreshed after the recomputation so that it shows the new result. Both run
        // inside the click handler, before exec returns to the opener.
        Contexte.Actions->RecalculerServices();
        Contexte.Actions->ActualiserListeServices();
    }
}

TFicheExtractionService::TFicheExtractionService(TContexteFicheExtractionService& AContexte, QWidget* AParent)
    : QDialog(AParent), F(FairePossede<TImpl>(*this, AContexte))
{
    setObjectName(QStringLiteral("FicheExtractionService"));
    // Called once F is set, since the handlers installed there call public methods of the dialog
    // that go through F.
    F->Construire();
}

// Defined here, where TImpl is complete. TImpl goes first and holds plain pointers to the widgets,
// which QDialog then deletes as its children.
TFicheExtractionService::~TFicheExtractionService() = default;

bool TFicheExtractionService::AjouterRubrique(int32_t AListe, uint32_t ARessource)
{
    if (AListe < 1 || AListe > 4)
        return false;
    const size_t i = size_t(AListe - 1);
    // Looks the number up among the offered resources. The result is true if the resource is in
    // the list afterwards, whether just added or present before, and false for a number not
    // offered or a list outside 1 to 4.
    for (const TElementExtraction& e : F->Offertes[i])
        if (e.Numero == ARessource) {
            for (int r = 0; r < F->Listes[i]->count(); ++r)
                if (F->Listes[i]->item(r)->data(RoleRessourceService).toUInt() == ARessource)
                    return true; // already there: one rubric a resource
            auto* ligne = FairePossede<QListWidgetItem>(e.Libelle).release(); // owned by the list
            ligne->setData(RoleRessourceService, ARessource);
            // A subject shows its colour band before its name.
            if (i == 0 && e.Couleur.isValid())
                ligne->setData(Qt::DecorationRole, e.Couleur);
            QFont gras = ligne->font();
            gras.setBold(true);
            gras.setPointSize(8);
            ligne->setFont(gras);
            F->Listes[i]->addItem(ligne);
            return true;
        }
    return false;
}

void TFicheExtractionService::RetirerRubrique(int32_t AListe, int32_t ALigne)
{
    if (AListe < 1 || AListe > 4)
        return;
    QListWidget& liste = *F->Listes[size_t(AListe - 1)];
    // takeItem detaches the row and hands its ownership to the caller, so it has to be deleted
    // here. A line out of range changes nothing.
    if (ALigne >= 0 && ALigne < liste.count())
        Possede<QListWidgetItem>(liste.takeItem(ALigne)).reset();
}

QListWidget& TFicheExtractionService::Liste(int32_t AListe) const
{
    // A number out of range is brought to the nearest list, 0 to list 1 and 9 to list 4, whereas
    // adding and removing ignore it.
    return *F->Listes[size_t(std::clamp(AListe, 1, 4) - 1)];
}

TSXSkinCheckBox& TFicheExtractionService::BtnDepuisExtraction() const
{
    return *static_cast<TSXSkinCheckBox*>(F->Controles.value(QStringLiteral("BtnDepuisExtraction")));
}

TSXbsSkinButton& TFicheExtractionService::Bouton(const char* ANom) const
{
    // ANom must be one of the four button names created in Construire: an unknown name finds a
    // null pointer, and the cast does not check the type.
    return *static_cast<TSXbsSkinButton*>(F->Controles.value(QString::fromLatin1(ANom)));
}

void OuvrirExtractionService(TContexteFicheExtractionService& AContexte, QWidget* AParent)
{
    TFicheExtractionService fiche(AContexte, AParent);
    // The result is not needed here, as BoutonClick has already recorded and applied the choice
    // when exec returns.
    fiche.exec();
}

} // namespace orv
