/*
 * Shows a course sheet model in a frameless, masked tool window: a title band, an information
 * panel and stacked lists with one line per rubric. Afficher and Actualiser store a pointer to the
 * caller's model, then set row counts, header, width, height and layout in that order, since each
 * step reads what the one before left. The lists paint through callbacks that look the rubric up
 * from list and row each time, and painting the week column is what creates and places the week
 * editors. Code that may run after the model is gone goes through Modele() before touching FFiche.
 */
#include "screens/cours/fiche/EcrFicheCours.h"

#include "business/rubriques/EditeurDomaineRubriques.h"
#include "business/rubriques/Rubrique.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/listes/TypesListe.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "domain/cours/Cours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "grid/legende/LegendeDiagnostic.h"
#include "operations/fiche/ContexteFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/traduction/Dictionnaire.h"
#include "presentation/affichage/AffichageSites.h"
#include "screens/cours/fiche/DispositionFicheCours.h"
#include "screens/cours/fiche/LibelleLigneFicheCours.h"
#include "screens/cours/fiche/Messages.h"
#include "timetable/base/BaseXiOV.h"

#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace orv {

namespace {

// The ninth list is created with the others but hidden at once; loops over the model's genres stop
// at KNombreListesVisibles.
constexpr int32_t KNombreListesFiche = 9;
constexpr int32_t KNombreListesVisibles = 8;
// The requested rooms' list, the last one shown.
constexpr int32_t KListeDemandes = 8;
// Row counts before the first filling, lists 1 to 9.
constexpr int32_t KLignesInitiales[KNombreListesFiche] = {2, 10, 8, 20, 5, 5, 2, 2, 0};
// Colours of the week editors (0x00BBGGRR): the subject line with course weeks, without, the
// other lines, and the weeks not selected.
constexpr int32_t KCouleurMatiereCours = 9501584;
constexpr int32_t KCouleurMatierePotentiel = 16758675;
constexpr int32_t KCouleurAutresLignes = 8780540;
constexpr int32_t KCouleurNonSelection = 12632256;
const QColor KCouleurPanneau(0x3c, 0x50, 0x6e);
const QColor KCouleurFond(0xe8, 0xee, 0xf4);
const QColor KCouleurHorsAffichage(0xc0, 0xc0, 0xc0);

// Lists count from 1 and genres from 0, so list 1 is genre value 0. The cast checks nothing:
// callers keep the number between 1 and KNombreListesVisibles. The drawing methods go the other
// way with int32_t(AGenre) + 1, so the order of the genres and of the lists must change together.
TypeGenreRubrique GenreDeListe(int32_t ANoListe)
{
    return TypeGenreRubrique(ANoListe - 1);
}

// A genre outside the cases gives an empty title.
QString TitreDuGenre(TypeGenreRubrique AGenre)
{
    switch (AGenre) {
    case TypeGenreRubrique::RubMatiere: return Txt_(u"SupConstMatières2");
    case TypeGenreRubrique::RubProfesseur: return Txt_(u"SupConstEnseignants1");
    case TypeGenreRubrique::RubGroupe: return Txt_(u"SupConstRegroupements1");
    case TypeGenreRubrique::RubClasse: return Txt_(u"SupConstDiplomes2");
    case TypeGenreRubrique::RubTD: return Txt_(u"SupConstTd2");
    case TypeGenreRubrique::RubOption: return Txt_(u"SupConstOptions1");
    case TypeGenreRubrique::RubSalle: return Txt_(u"SupConstSalles1");
    case TypeGenreRubrique::RubSalleDemande: return LoadResString(EcrFicheCours_RS_DemandesSalles);
    }
    return {};
}

// Labels are drawn and measured with the bold form: DessinerLibelle and InitialiserLargeurFiche
// must ask for the same font, or the label column no longer fits its text.
QFont PoliceLignes(bool AGras)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(AGras);
    return f;
}

// Falls back from the label to the resource number, then to the "none" text when that number is 0.
// The width calculation measures this same string, so a change here reaches both the drawing and
// the column.
QString LibelleDeRubrique(const TRubrique& ARubrique)
{
    if (!ARubrique.LibelleRubrique.isEmpty())
        return ARubrique.LibelleRubrique;
    return ARubrique.NumeroRessource() != 0 ? QString::number(ARubrique.NumeroRessource()) : Txt_(u"SupConstAucun1");
}

QPixmap ImageEtatFiche(TypeEtatCours AEtat)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted to a pixmap.
        QPainter peintre(&image);
        TCanevas canevas(peintre);
        DessinerImageEtatCours(AEtat, QRect(0, 0, 16, 16), canevas);
    }
    return QPixmap::fromImage(image);
}

QPixmap ImagePointRouge()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setBrush(QColor(0xd0, 0x20, 0x20));
    peintre.setPen(QColor(0x80, 0x10, 0x10));
    // A circle 9 pixels wide from 3.5 is centred on (8, 8), the middle of the picture.
    peintre.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    return p;
}

// Set on a line's editor while its change of weeks is applied.
constexpr const char* KProprieteEnApplication = "orvEditeurEnApplication";

// The week editor a rubric carries: the sheet's widget, freed with the rubric.
class TEditeurDomaineFicheCours : public IEditeurDomaineRubrique
{
public:
    explicit TEditeurDomaineFicheCours(TSXSkinCustomDomaine* AEditeur) : Editeur(AEditeur) {}
    ~TEditeurDomaineFicheCours() override
    {
        // The editor whose change is being applied is still inside its own event handling.
        if (Editeur && Editeur->property(KProprieteEnApplication).toBool()) {
            // Hidden at once, because the actual deletion waits for the event loop and the editor
            // would stay on screen until then.
            Editeur->hide();
            Editeur->deleteLater();
            return;
        }
        // Frees the editor when this local goes out of scope. The pointer is already null if the
        // list, its Qt parent, was destroyed first, so the editor is not freed twice.
        Possede<TSXSkinCustomDomaine> fin(Editeur.data());
    }

    // Guarded because the editor has two possible ends: with its parent list, or with the rubric
    // that carries this object.
    QPointer<TSXSkinCustomDomaine> Editeur;
};

} // namespace

// Builds the children in the order their users need them: labels and buttons, then the lists, then
// the event filters, and the layout last. The callbacks such as SurMemo or DroitEnvoiMails are
// tested when they are used, so the owner may set them after construction.
TFicheCours::TFicheCours(QWidget* AParent, const TParametresFicheCours& AParametres)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint), FParametres(AParametres),
      FHauteurTitre(AParametres.HauteurTitre)
{
    setWindowTitle(Txt_(u"EcrFicheCours"));
    setObjectName(QStringLiteral("FicheCours"));
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    police.setBold(true);
    setFont(police);
    setMouseTracking(true);
    setAutoFillBackground(false);

    FTitre = new QLabel(this);
    QFont policeTitre = police;
    policeTitre.setPixelSize(11);
    FTitre->setFont(policeTitre);
    // Starts right of the rounded corner. The information panel and the minimum width are both
    // computed from this x.
    FTitre->move(FParametres.RayonCourbure + 5, 4);
    FImageEtat = new QLabel(this);
    FImageEtat->setFixedSize(16, 16);
    FImageEtat->hide();
    FImageProtection = new QLabel(this);
    FImageProtection->setFixedSize(16, 16);
    FImageProtection->setPixmap(ImagePointRouge());
    FImageProtection->hide();

    FPanelInformations = new QWidget(this);
    FPanelInformations->setAutoFillBackground(true);
    QPalette palette = FPanelInformations->palette();
    palette.setColor(QPalette::Window, KCouleurPanneau);
    palette.setColor(QPalette::WindowText, Qt::white);
    FPanelInformations->setPalette(palette);
    QFont policeInfos(QStringLiteral("Arial"));
    policeInfos.setPixelSize(11);
    FPeriode = new QLabel(FPanelInformations);
    FProprietes = new QLabel(FPanelInformations);
    for (QLabel* l : {FPeriode, FProprietes}) {
        l->setFont(policeInfos);
        l->setPalette(palette);
    }
    for (QLabel** icone : {&FIconeStatut, &FIconeMobilite, &FIconeSite}) {
        *icone = new QLabel(FPanelInformations);
        (*icone)->setFixedSize(16, 16);
        (*icone)->hide();
    }

    // Buttons take no focus, so a click on one leaves the keyboard focus where it was.
    const auto bouton = [this](const QString& ATexte, const QString& AHint) {
        auto* b = new QToolButton(this);
        b->setText(ATexte);
        b->setToolTip(AHint);
        b->setAutoRaise(true);
        b->setFixedSize(19, 19);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    FBoutonFermer = bouton(QStringLiteral("\u00d7"), QString());
    FBoutonFermer->setFixedSize(21, 19);
    FBoutonLegende = bouton(QStringLiteral("?"), Txt_(u"EcrFicheCoursHintMontrerLegende"));
    FBoutonLegende->setCheckable(true);
    FBoutonEtendre = bouton(QString(), QString());
    // Needs FBoutonEtendre, and gives it the picture and hint it was created without.
    MontrerEtatEtendue();
    // The e-mail, SMS and memo buttons: their pictures when the program has them, a sign otherwise.
    const auto imagee = [&bouton](const QString& ASigne, const QString& AHint, const QString& AImage) {
        QToolButton* b = bouton(ASigne, AHint);
        // A tool button with an icon shows the icon alone by default, so the sign remains as the
        // fallback for a picture the cache lacks.
        if (const QImage& image = DonnerImageDepuisCache(AImage); !image.isNull())
            b->setIcon(QIcon(QPixmap::fromImage(image)));
        return b;
    };
    FBoutonMail = imagee(QStringLiteral("@"), Txt_(u"EcrFicheCoursEnvoyerMessageAlerte"), QStringLiteral("BtnEnvoiEmail"));
    FBoutonSMS = imagee(QStringLiteral("\u2709"), Txt_(u"SupConstEnvoyerUnSMS"), QStringLiteral("BtnEnvoiSMS"));
    FBoutonMemo = imagee(QStringLiteral("\u270e"), Txt_(u"EcrFicheCoursMemoPostit"), QStringLiteral("PostItVide"));
    // Hidden explicitly, so that DisposerBoutonsTitre leaves them out of the row until
    // ActualiserBoutonsTitre has asked for the rights.
    FBoutonMail->hide();
    FBoutonSMS->hide();
    connect(FBoutonMail, &QToolButton::clicked, this, [this] {
        if (SurEnvoyerMail)
            SurEnvoyerMail();
    });
    connect(FBoutonSMS, &QToolButton::clicked, this, [this] {
        if (SurEnvoyerSMS)
            SurEnvoyerSMS();
    });
    connect(FBoutonMemo, &QToolButton::clicked, this, [this] {
        if (SurMemo)
            SurMemo();
    });
    connect(FBoutonFermer, &QToolButton::clicked, this, [this] { Masquer(); });
    connect(FBoutonLegende, &QToolButton::clicked, this, [this] { BasculerLegende(); });
    connect(FBoutonEtendre, &QToolButton::clicked, this, [this] { SetEtendue(!FEtendue); });

    CreerListes();
    CreerDefautPopupFicheCours();
    // Every label, panel and picture drags the window; the buttons keep their clicks.
    for (QWidget* w : std::initializer_list<QWidget*>{FTitre, FImageEtat, FImageProtection, FPanelInformations, FPeriode,
                                                      FProprietes, FIconeStatut, FIconeMobilite, FIconeSite})
        w->installEventFilter(this);
    // The default title is sized here because Disposer places the panel under the title's height.
    FTitre->setText(Txt_(u"EcrFicheCours"));
    FTitre->adjustSize();
    // Qt holds back the resize event of a window not yet shown, so the layout is called by hand.
    // Disposer reads the title, the lists and the buttons, so it can't run earlier than this.
    resize(300, 301);
    Disposer();
}

// The editors of the lines are children of the lists: they go with the window, and the rubrics
// that carried them keep a null guard.
TFicheCours::~TFicheCours() = default;

// Configures the nine lists as one block with four columns: label, markers, week editor and
// background. DefinirColonne takes one callback for the creation row and one for the other lines.
// The callbacks receive the list itself, and IndexOf turns it back into the number, from 1, that
// RubriqueDeLigne expects.
void TFicheCours::CreerListes()
{
    // Released to Qt: the sheet is the parent and deletes the lists with its other children.
    FListes = FairePossede<TSXMultiListes>(this).release();
    FListes->SetPourFicheT(true);
    FListes->SetDefaultRowHeight(FParametres.HauteurLigne);
    FListes->SetListCount(KNombreListesFiche);
    FListes->SupprimerColonnes();
    FListes->SetShowHint(true);
    // The label's hint (column "1" only), shown even where the label fits.
    FListes->SurListeAccederHint = [this](TSXMultiListes*, int32_t ANoListe, uint32_t, uint32_t ALigne, QString& ANomCol,
                                          int32_t&) { return HintDeLigne(ANoListe + 1, int32_t(ALigne), ANomCol); };
    // The hint callbacks number the lists from 0, RubriqueDeLigne from 1, hence the + 1 here and
    // in the callback above.
    FListes->SurListeAutoriserHint = [this](TSXMultiListes*, int32_t ANoListe, uint32_t ALigne, const QString& ANomCol) {
        return !HintDeLigne(ANoListe + 1, int32_t(ALigne), ANomCol).isEmpty();
    };

    // Columns "1" and "2" open the line for editing: the commands decide what it does.
    const auto edition = [this](TOzMStringList* L, int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) {
        // Tells the list not to carry on with its own editing, since the edit belongs to
        // SurEditerLigne.
        AContinuer = false;
        if (SurEditerLigne)
            SurEditerLigne(FListes->IndexOf(L), ARow - L->FixedRows() + 2);
    };
    // Column "1": the line's label, the genre's title on the creation row.
    FListes->DefinirColonne(
        QStringLiteral("1"), FParametres.LargeurColonneLibelle, {},
        [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            const int32_t n = FListes->IndexOf(L);
            // No title is drawn for list 1, nor for the hidden list.
            TCanevas* c = L->Canevas();
            if (!c || n < 2 || n > KNombreListesVisibles)
                return;
            c->Peintre().setFont(PoliceLignes(false));
            c->DessinerTexte(ARect.adjusted(2, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                             TitreDuGenre(GenreDeListe(n)));
        },
        [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            const int32_t n = FListes->IndexOf(L);
            if (n >= 1 && n <= KNombreListesVisibles)
                DessinerLibelle(GenreDeListe(n), ARow, L, ARect);
        },
        edition);
    // Column "2": the number of lines on the creation row; the markers belong to the grids' drag.
    FListes->DefinirColonne(QStringLiteral("2"), FParametres.LargeurColonneMarques, {},
                            [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
                                TCanevas* c = L->Canevas();
                                if (!c)
                                    return;
                                c->Peintre().setFont(PoliceLignes(false));
                                // The creation row is not counted: a list of 4 rows shows 3, and
                                // an empty list shows 0 rather than -1.
                                c->DessinerTexte(QRect(ARect.topLeft(), QSize(25, ARect.height())),
                                                 DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                                 QString::number(std::max(0, L->RowCount() - 1)));
                            },
                            [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
                                const int32_t n = FListes->IndexOf(L);
                                // Strictly below the last visible list: the requested rooms draw
                                // no markers, though they do draw a label.
                                if (n >= 1 && n < KNombreListesVisibles)
                                    DessinerMarqueurs(GenreDeListe(n), ARow, L, ARect);
                            },
                            edition);
    // Column "3": the week editor of the line.
    FListes->DefinirColonne(QStringLiteral("3"), FParametres.LargeurColonneSemaines, {}, {},
                            [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
                                // The editor is placed while its cell is painted, so a line gets
                                // one when it first comes into view. RubriqueDeLigne answers null
                                // for the creation row, the hidden list or a lost model, and
                                // nothing is placed then.
                                const int32_t n = FListes->IndexOf(L);
                                TRubrique* r = RubriqueDeLigne(n, ARow);
                                if (r && FEtendue)
                                    PlacerEditeur(*r, GenreDeListe(n), L->viewport(), ARect);
                            });
    // Column "4": background beside the scroll bar.
    const auto fond = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        if (TCanevas* c = L->Canevas())
            c->Peintre().fillRect(ARect.adjusted(0, 0, 0, 1), L->palette().color(QPalette::Base));
    };
    // The same width is computed again in InitialiserLargeurFiche for the sheet's total; the two
    // must agree, or the columns no longer add up to the window. The floor of 1 covers a scroll
    // bar narrower than two borders.
    FListes->DefinirColonne(QStringLiteral("4"),
                            std::max(1, FListes->LargeurScrollBar() - 2 * TSXSkinListe::Dimensions().EpaisseurBordure),
                            {}, fond, fond);
    // Hidden until SetEtendue shows it.
    FListes->AfficherColonneParNom(QStringLiteral("3"), false);
    FListes->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecModification | AvecSuppression);
    for (int32_t i = 1; i <= KNombreListesFiche; ++i) {
        FListes->DefinirNombreLignes(i, KLignesInitiales[i - 1]);
        // The presses of each list pass through eventFilter, which drops deleted courses before
        // the list handles the click.
        FListes->Liste(i)->installEventFilter(this);
    }
    FListes->Liste(KNombreListesFiche)->hide();
    FListes->installEventFilter(this);
    // The requested-room list's own pop-up: the list shows it on a right click over a selected line
    // (it takes that request itself, so the sheet never sees it), filled before each showing and
    // left empty, so not shown, where the line offers nothing.
    FPopupDemandes = FListes->Liste(KListeDemandes)->PopupContextuel();
    FPopupDemandes->OnInitBeforePopup = [this](TSXPopupMenu*) {
        // A missing callback counts as a refusal, so entries left from an earlier line can't
        // appear on this one.
        if (!RemplirPopupDemandes || !RemplirPopupDemandes(*FPopupDemandes))
            FPopupDemandes->clear();
    };
}

// Paints one label cell from left to right. The zone's left edge moves past the booking picture
// and the site triangle, then apres carries the position on after the text for the head-count sign
// and the eye.
void TFicheCours::DessinerLibelle(TypeGenreRubrique AGenre, int32_t ALigne, QWidget* AListe, const QRect& ARect)
{
    auto* liste = static_cast<TOzMStringList*>(AListe);
    TCanevas* c = liste->Canevas();
    // A non-null rubric also means that Modele() accepted the model, so FFiche may be dereferenced
    // below.
    const TRubrique* r = RubriqueDeLigne(int32_t(AGenre) + 1, ALigne);
    if (!c || !r)
        return;
    QPainter& peintre = c->Peintre();
    const TLibelleLigneFiche l = DecrireLibelleLigne(*FFiche, *r);
    QRect zone = ARect.adjusted(2, 0, 0, 0);
    // The booking state of a room or requested room at the cell's left.
    if (const QString nom = ImageAffectationSalle(l.Affectation); !nom.isEmpty()) {
        const QImage& image = DonnerImageDepuisCache(nom);
        if (!image.isNull()) {
            peintre.drawImage(zone.left(), zone.top() + (zone.height() - image.height()) / 2, image);
            // The text starts one pixel after the picture; with no picture, the zone keeps its
            // full width.
            zone.setLeft(zone.left() + image.width() + 1);
        }
    }
    QFont police = PoliceLignes(true);
    police.setItalic(l.MasqueeParFiltrage);
    peintre.setFont(police);
    // The subject line is not greyed, even when its rubric is flagged.
    const bool horsAffichage = AGenre != TypeGenreRubrique::RubMatiere && r->RubriqueHorsAffichage;
    if (horsAffichage)
        peintre.setPen(KCouleurHorsAffichage);
    // During a drag: red when the resource is taken on the drop weeks, silver when the line has
    // no week to drop on.
    switch (CouleurLigne ? CouleurLigne(*FFiche, *r) : TypeCouleurLigneDrag::Normale) {
    case TypeCouleurLigneDrag::Rouge: peintre.setPen(QColor(Qt::red)); break;
    case TypeCouleurLigneDrag::Argent: peintre.setPen(QColor(0xC0, 0xC0, 0xC0)); break;
    case TypeCouleurLigneDrag::Normale: break;
    }
    const QString texte = LibelleDeRubrique(*r);
    // A room's site colour: a triangle before the label, which moves 5 pixels further right.
    if (l.Site.Numero != 0) {
        const TypeDispositionTriangle d =
            DispositionSiteAvecTriangle(peintre.fontMetrics(), zone.adjusted(5, 0, 0, 0), true, true, texte);
        if (d.AvecTriangle) {
            // Saved and restored so the label below keeps the pen chosen above rather than the
            // site's colour.
            peintre.save();
            peintre.setPen(QColorDeCouleur(l.Site.Couleur));
            peintre.setBrush(QColorDeCouleur(l.Site.Couleur));
            peintre.drawPolygon(d.Triangle);
            peintre.restore();
        }
        // Applied even when no triangle was drawn, so the label takes the place computed by the
        // layout in both cases.
        zone.setLeft(d.RectTexte.left());
    }
    c->DessinerTexte(zone, DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte);
    // With the zone at 20 and a text 60 pixels wide, the next sign starts at 82; a "<" 7 wide then
    // moves the eye to 91. It is measured with the font that painted the text, italic included.
    int32_t apres = zone.left() + QFontMetrics(police).horizontalAdvance(texte) + 2;
    // A room too small for the course's head-count in the line's weeks.
    if (l.CapaciteInsuffisante) {
        const QString moins = QStringLiteral("<");
        peintre.save();
        peintre.setPen(QColor(Qt::red));
        c->DessinerTexte(QRect(apres, zone.top(), zone.right() - apres + 1, zone.height()), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         moins);
        peintre.restore();
        apres += QFontMetrics(police).horizontalAdvance(moins) + 2;
    }
    // Hidden by the user's data filtering: the barred eye after the label.
    if (l.MasqueeParFiltrage) {
        const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("OeilBarre"));
        if (!oeil.isNull())
            peintre.drawImage(apres, zone.top() + (zone.height() - oeil.height()) / 2, oeil);
    }
    if (l.Protegee) {
        const QPixmap point = ImagePointRouge();
        // Placed from the cell's right edge, not from the zone, so protected lines show their
        // points in one column whatever the label's length.
        peintre.drawPixmap(ARect.right() - point.width(), ARect.top() + (ARect.height() - point.height()) / 2, point);
    }
}

// The line's markers side by side from the cell's left, one pixel apart: a picture of the image
// cache, or a count written in a 16-pixel square.
void TFicheCours::DessinerMarqueurs(TypeGenreRubrique AGenre, int32_t ALigne, QWidget* AListe, const QRect& ARect)
{
    auto* liste = static_cast<TOzMStringList*>(AListe);
    TCanevas* c = liste->Canevas();
    const TRubrique* r = RubriqueDeLigne(int32_t(AGenre) + 1, ALigne);
    if (!c || !r || !MarqueursLigne)
        return;
    int32_t x = ARect.left() + 2;
    for (const TMarqueurLigneFiche& m : MarqueursLigne(*FFiche, *r)) {
        // A marker whose picture is named but not found falls back to its text, and without a text
        // to the first character of the picture's name.
        const QImage image = m.Image.isEmpty() ? QImage() : DonnerImageDepuisCache(m.Image);
        if (!image.isNull()) {
            c->Peintre().drawImage(QPoint(x, ARect.top() + 1), image);
            // A picture 12 wide at the cell's left + 2 puts the next marker at left + 15. A text
            // marker moves on by 17, its 16-pixel square and the gap.
            x += image.width() + 1;
        } else {
            c->Peintre().setFont(PoliceLignes(false));
            c->DessinerTexte(QRect(x, ARect.top() + 1, 16, 16), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                             m.Texte.isEmpty() ? m.Image.left(1) : m.Texte);
            x += 17;
        }
    }
}

QString TFicheCours::TitreGenre(TypeGenreRubrique AGenre)
{
    return TitreDuGenre(AGenre);
}

// Maps a list row to its rubric, or null when there is no model, the list is not a visible one, or
// the row is the creation row (0). Row 1 is rubric number 2 of the genre, so number 1 is never
// reached from a row. The hints, the drawing and the selection rely on this shift.
TRubrique* TFicheCours::RubriqueDeLigne(int32_t ANoListe, int32_t ALigne) const
{
    if (!Modele() || ANoListe < 1 || ANoListe > KNombreListesVisibles || ALigne < 1)
        return nullptr;
    return FFiche->TRubriqueNumeroDansLeGenre(uint32_t(ALigne) + 1, GenreDeListe(ANoListe));
}

// An empty string means no hint: the authorisation callback tests for exactly that, so both
// questions get their answer from one place.
QString TFicheCours::HintDeLigne(int32_t ANoListe, int32_t ALigne, const QString& ANomColonne) const
{
    if (ANomColonne != QLatin1String("1") || !HintLigne)
        return {};
    const TRubrique* r = RubriqueDeLigne(ANoListe, ALigne);
    return r ? HintLigne(*FFiche, *r) : QString();
}

// Null for a null rubric, for one without an editor or with another kind of carrier, and for an
// editor already deleted with its list.
TSXSkinCustomDomaine* TFicheCours::EditeurDeRubrique(const TRubrique* ARubrique) const
{
    auto* porteur = ARubrique ? dynamic_cast<TEditeurDomaineFicheCours*>(ARubrique->EditeurDomaine()) : nullptr;
    return porteur ? porteur->Editeur.data() : nullptr;
}

// Returns the rubric's editor if it already lies on this list, and otherwise makes one, wires its
// callbacks and hands the carrier to the rubric. The parent is compared because an editor left on
// another widget would not show in this list's cell.
TSXSkinCustomDomaine* TFicheCours::EditeurPourRubrique(TRubrique& ARubrique, QWidget* AParent, TypeGenreRubrique AGenre)
{
    if (TSXSkinCustomDomaine* e = EditeurDeRubrique(&ARubrique); e && e->parentWidget() == AParent)
        return e;
    // Owned by the list it lies on, and freed with the rubric that carries it.
    auto* e = FairePossede<TSXSkinCustomDomaine>(AParent).release();
    int32_t couleur = KCouleurAutresLignes;
    if (AGenre == TypeGenreRubrique::RubMatiere)
        couleur = FFiche->EditabiliteFiche.NombreAvecDomaineCours != 0 ? KCouleurMatiereCours : KCouleurMatierePotentiel;
    e->SetCouleurSelection(couleur);
    e->SetCouleurNonSelection(KCouleurNonSelection);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(7);
    e->SetFontLibelle(police);
    // The three callbacks of the editor capture the sheet and test the sheet's own callbacks at
    // each call, so those may be set or changed after the editor exists.
    e->SurPreModificationDomaine = [this](TSXSkinCustomDomaine& AEditeur) {
        if (SurAvantModificationEditeur)
            SurAvantModificationEditeur(AEditeur);
    };
    // The rubric is looked up at each hint: the editor may outlive the line it was made for
    // until its deferred deletion.
    e->SetCellHint(true);
    e->SurAccederInfoFantome = [this](TSXSkinCustomDomaine& AEditeur, int32_t ASemaine) {
        const TRubrique* r = InfoSemaineLigne ? RubriqueDeLEditeur(&AEditeur) : nullptr;
        return r ? InfoSemaineLigne(*r, ASemaine) : QString();
    };
    e->SurPostModificationDomaine = [this](TSXSkinCustomDomaine& AEditeur) {
        if (!SurApresModificationEditeur)
            return;
        // The handler may refill the sheet and free the rubric that carries this editor. The
        // property makes the carrier's destructor defer the deletion instead of destroying an
        // editor still running its own code, and the guard covers an editor destroyed some other
        // way, so the flag is not written to a dead object.
        const QPointer<TSXSkinCustomDomaine> garde(&AEditeur);
        AEditeur.setProperty(KProprieteEnApplication, true);
        SurApresModificationEditeur(AEditeur);
        if (garde)
            garde->setProperty(KProprieteEnApplication, false);
    };
    // The rubric now owns the carrier, and the carrier's destructor decides how the editor ends.
    ARubrique.SetEditeurDomaine(FairePossede<TEditeurDomaineFicheCours>(e));
    return e;
}

// Finds the rubric by walking the model and comparing pointers, since the editor holds no link
// back. The result is null when no rubric carries this editor any more, as happens between the end
// of a line and its deferred deletion; callers must test it.
TRubrique* TFicheCours::RubriqueDeLEditeur(const TSXSkinCustomDomaine* AEditeur) const
{
    TRubrique* trouvee = nullptr;
    if (!AEditeur || !Modele())
        return nullptr;
    FFiche->ParcoursTRubriques([&](TRubrique& R) {
        // The walk stops at the rubric that answers true.
        if (EditeurDeRubrique(&R) != AEditeur)
            return false;
        trouvee = &R;
        return true;
    });
    return trouvee;
}

// Runs from the week column's painting, so it must stay cheap and repeatable: it gives the line's
// editor its weeks afresh, and moves or shows it when that is needed.
void TFicheCours::PlacerEditeur(TRubrique& ARubrique, TypeGenreRubrique AGenre, QWidget* AParent, const QRect& ACellule)
{
    // Only the subject line of list 1 has an editor there: it stands for the courses' weeks.
    if (AGenre == TypeGenreRubrique::RubMatiere && FFiche->NumeroDeLaRubriqueDansLeGenre(&ARubrique) != 2)
        return;
    // The model's existence was checked by RubriqueDeLigne before this call, which is why FFiche
    // is used directly here.
    TSXSkinCustomDomaine* e = EditeurPourRubrique(ARubrique, AParent, AGenre);
    const TypeEditabiliteCours& ed = FFiche->EditabiliteFiche;
    switch (AGenre) {
    case TypeGenreRubrique::RubMatiere:
        // The subject line shows the courses' cumulated weeks as soon as one course has some, and
        // the potential weeks otherwise. EditeurPourRubrique makes the same test when it picks the
        // colour.
        if (ed.NombreAvecDomaineCours != 0) {
            e->SetDomaine(ed.CumulDomaineCours);
            e->SetMaskDomaine(ed.DomaineCoursEditable);
            // The intersection keeps the greyed weeks within those displayed: with weeks 1 to 4
            // shown and a difference on 4 and 5, week 4 alone is greyed.
            e->SetDomaineGrise(FFiche->DifferenceDomainesCours & ed.CumulDomaineCours);
        } else {
            e->SetDomaine(ed.CumulDomainePotentiel);
            e->SetMaskDomaine(ed.DomainePotentielEditable);
            e->SetDomaineGrise(FFiche->DifferenceDomainesPotentiels & ed.CumulDomainePotentiel);
        }
        break;
    case TypeGenreRubrique::RubSalleDemande:
        e->SetDomaine(ARubrique.DomaineRubrique());
        // The other branches pass the editable weeks here; a requested room passes an empty set.
        e->SetMaskDomaine(DomaineVide);
        e->SetDomaineGrise(ARubrique.DomaineIncomplet);
        break;
    default:
        e->SetDomaine(ARubrique.DomaineRubrique());
        e->SetMaskDomaine(ed.DomaineRessourceEditable);
        e->SetDomaineGrise(ARubrique.DomaineIncomplet);
        break;
    }
    e->SetDomaineCroixDures(DomaineVide);
    e->SetDomaineCroixSouples(DomaineVide);
    e->SetSemainesCalendaires(SemainesCalendaires && SemainesCalendaires());
    const QRect r = ACellule.adjusted(2, 2, -2, -2);
    // Moving or showing a widget brings new events and repaints, and this runs during a paint, so
    // both are done only when something changes.
    if (e->geometry() != r)
        e->setGeometry(r);
    if (!e->isVisible())
        e->show();
}

// Needed when the week column goes away: the editors are real child widgets placed by that
// column's painting, and nothing else hides them once it stops being painted.
void TFicheCours::MasquerEditeurs()
{
    if (!Modele())
        return;
    FFiche->ParcoursTRubriques([this](TRubrique& R) {
        if (TSXSkinCustomDomaine* e = EditeurDeRubrique(&R))
            e->hide();
        return false; // every rubric: the walk stops on true
    });
}

// Reads FFiche without a check: Afficher and Actualiser have just set it, and RemplirEntete has
// called Modele().
void TFicheCours::DefinirNombresLignes()
{
    for (int32_t i = 1; i <= KNombreListesVisibles; ++i)
        FListes->DefinirNombreLignes(i, int32_t(FFiche->NombreRubriquesDuGenre(GenreDeListe(i))));
}

// Rebuilds the texts, icons and title height from the model, and does nothing without one. It
// positions the icons and the title buttons itself, but the width and the lists' position are left
// to InitialiserLargeurFiche and Disposer.
void TFicheCours::RemplirEntete()
{
    if (!Modele())
        return;
    TContexteEnteteFicheCours contexte;
    contexte.NumeroCoursDansTitre = OptionsDebug().NumeroCoursDansFicheCours;
    FEntete = RemplirEnteteFicheCours(*FFiche, contexte);
    // Filling the header may reset the model, and the row counts set before the call would then
    // describe rubrics that are gone.
    if (FEntete.ModeleReinitialise)
        DefinirNombresLignes();
    // Without a course the lists don't offer deletion.
    FListes->SetOzMOptions(FFiche->Cours.empty() ? (AvecMultiSelec | AvecCreation | AvecModification)
                                                 : (AvecMultiSelec | AvecCreation | AvecModification | AvecSuppression));
    FTitre->setText(FEntete.Titre);
    // The sizes of these labels feed the title height below and the panel's placing, so each is
    // adjusted as soon as its text is set.
    FTitre->adjustSize();
    FPeriode->setText(FEntete.Periode);
    FPeriode->setToolTip(FEntete.HintPeriode);
    FPeriode->adjustSize();
    FProprietes->setText(FEntete.Proprietes);
    FProprietes->adjustSize();
    FImageEtat->setVisible(FEntete.Etat.has_value());
    if (FEntete.Etat)
        FImageEtat->setPixmap(ImageEtatFiche(*FEntete.Etat));
    FImageProtection->setVisible(FEntete.Protection);
    const auto icone = [](QLabel* ALabel, const QString& AImage, const QString& AHint) {
        const QImage& image = AImage.isEmpty() ? QImage() : DonnerImageDepuisCache(AImage);
        ALabel->setPixmap(QPixmap::fromImage(image));
        ALabel->setToolTip(AHint);
        // Visibility follows the name, not whether the cache had the picture.
        ALabel->setVisible(!AImage.isEmpty());
    };
    switch (FEntete.Statut) {
    case TypeIconeStatutFiche::Aucune: icone(FIconeStatut, {}, {}); break;
    case TypeIconeStatutFiche::Fixe: icone(FIconeStatut, QStringLiteral("CoursFixe12Encadrer"), Txt_(u"SupConstFixe")); break;
    case TypeIconeStatutFiche::Variable:
        icone(FIconeStatut, QStringLiteral("CoursVariable12Encadrer"), Txt_(u"SupConstVariable"));
        break;
    }
    switch (FEntete.Mobilite) {
    case TypeIconeMobiliteFiche::Aucune: icone(FIconeMobilite, {}, {}); break;
    case TypeIconeMobiliteFiche::Mobile:
        icone(FIconeMobilite, QStringLiteral("CoursMobile12Encadrer"), Txt_(u"EcrFicheCoursSeancesMobiles"));
        break;
    case TypeIconeMobiliteFiche::Cumulable:
        icone(FIconeMobilite, QStringLiteral("CoursCumulable12Encadrer"), Txt_(u"EcrFicheCoursSeancesCumulables"));
        break;
    }
    // The site's colour triangle on the panel's colour, after the properties line.
    FIconeSite->setVisible(FEntete.Site.Numero != 0);
    if (FEntete.Site.Numero != 0) {
        QPixmap triangle(FIconeSite->size());
        triangle.fill(KCouleurPanneau);
        QPainter peintre(&triangle);
        const TypeDispositionTriangle d = DispositionSiteAvecTriangle(peintre.fontMetrics(), QRect(0, 1, triangle.width(), 11),
                                                                      true, true, QString());
        peintre.setPen(QColorDeCouleur(FEntete.Site.Couleur));
        peintre.setBrush(QColorDeCouleur(FEntete.Site.Couleur));
        peintre.drawPolygon(d.Triangle);
        peintre.setPen(Qt::white);
        peintre.setBrush(Qt::NoBrush);
        peintre.drawPolygon(d.Contour);
        // The painter must let go of the pixmap before the label takes it.
        peintre.end();
        FIconeSite->setPixmap(triangle);
        FIconeSite->setToolTip(Txt_(u"EcrCreatSite") + QLatin1Char(' ') + FEntete.Site.Nom);
    }
    PlacerIconesProprietes();
    if (!FFiche->Cours.empty()) {
        // The state picture stands at the left of the title, the protection right after it.
        FImageEtat->move(1, FTitre->y() + (FTitre->height() - FImageEtat->height()) / 2);
        FImageProtection->move(FTitre->x() + FTitre->width() + 2, FImageEtat->y());
        FHauteurTitre = FTitre->y() + FTitre->height() + 2 * std::max(FPeriode->height(), 13) + 6;
    } else {
        FHauteurTitre = FParametres.HauteurTitre;
    }
    // The band must hold the close button and its rounded corner, however small the title's font.
    FHauteurTitre = std::max(FHauteurTitre, FParametres.RayonCourbure + FBoutonFermer->height() + 4);
    ActualiserBoutonsTitre();
}

// Places the title buttons from right to left and, on the way, computes FLargeurMinBoutons, the
// width they need with the title. InitialiserLargeurFiche reads that field, so it calls this
// method first.
void TFicheCours::DisposerBoutonsTitre()
{
    // When expanded, the title band still ends at the body, so the buttons stay left of the week
    // column.
    const int32_t semaines = FEtendue ? FParametres.LargeurColonneSemaines + 1 : 0;
    FBoutonFermer->move(width() - semaines - FBoutonFermer->width() - 2, 1);
    FBoutonLegende->move(FBoutonFermer->x() - FBoutonFermer->width() - 3, 1);
    FBoutonEtendre->move(FBoutonFermer->x(), FBoutonFermer->y() + FBoutonFermer->height() + 3);
    // Leftwards from the legend: the SMS and e-mail buttons when shown, then the memo.
    int32_t x = FBoutonLegende->x();
    int32_t envois = 0;
    for (QToolButton* b : {FBoutonSMS, FBoutonMail}) {
        // isHidden() tells whether the button itself was hidden; isVisible() would be false for
        // all of them until the window is shown, and the first width would leave them out.
        if (b->isHidden())
            continue;
        x -= b->width() + 3;
        b->move(x, 1);
        envois += b->width() + 3;
    }
    FBoutonMemo->move(x - FBoutonMemo->width() - 3, 1);
    // The title's text, its offset and the row's buttons, with the gaps. The expand button is left
    // out because it sits under the close button.
    FLargeurMinBoutons = QFontMetrics(FTitre->font()).horizontalAdvance(FTitre->text()) + FTitre->x() +
                         FBoutonMemo->width() + envois + FBoutonLegende->width() + FBoutonFermer->width() + 3 * 4 + 16;
}

// True as soon as one rubric could receive an SMS. A teacher counts in any case; groups, classes
// and the other sets of students count only when the configuration manages students one by one,
// and a missing configuration means they don't. Lines with no resource or out of the display are
// skipped.
bool TFicheCours::FicheAvecDestinatairesSMS() const
{
    TypeFicheCours* fiche = Modele();
    if (!fiche)
        return false;
    const TParametresConfiguration* configuration = fiche->Base().ParametresConfiguration();
    const bool parEleves = configuration != nullptr && configuration->FGestionParEleves;
    // The walk answers false once a call answered true.
    return !fiche->ParcoursTRubriques([parEleves](TRubrique& R) {
        if (R.NumeroRessource() == 0 || R.RubriqueHorsAffichage)
            return false;
        switch (R.GenreRubrique()) {
        case TypeGenreRubrique::RubProfesseur: return true;
        case TypeGenreRubrique::RubGroupe:
        case TypeGenreRubrique::RubClasse:
        case TypeGenreRubrique::RubTD:
        case TypeGenreRubrique::RubOption: return parEleves;
        default: return false;
        }
    });
}

void TFicheCours::ActualiserBoutonsTitre()
{
    // Rights decide whether the buttons show, recipients whether they can be clicked. A missing
    // rights or recipients callback counts as no.
    FBoutonMail->setVisible(DroitEnvoiMails && DroitEnvoiMails());
    FBoutonSMS->setVisible(DroitEnvoiSMS && DroitEnvoiSMS());
    // A missing callback means no replacement is under way, so the buttons stay available.
    const bool libre = !(RemplacementEnCours && RemplacementEnCours());
    FBoutonMail->setEnabled(libre && DestinatairesMail && DestinatairesMail());
    FBoutonSMS->setEnabled(libre && FicheAvecDestinatairesSMS());
    FBoutonMemo->setEnabled(libre);
    const QImage& memo = DonnerImageDepuisCache(FEntete.AvecMemo ? QStringLiteral("PostIt") : QStringLiteral("PostItVide"));
    if (!memo.isNull())
        FBoutonMemo->setIcon(QIcon(QPixmap::fromImage(memo)));
    FBoutonMemo->setText(FEntete.AvecMemo ? QStringLiteral("\u270e") : QStringLiteral("\u2710"));
    // Showing or hiding a send button shifts the memo and changes the minimum width, so the row is
    // laid out again.
    DisposerBoutonsTitre();
}

// Measures the rubrics and the header, sets the label and marker columns, and fixes the window's
// width. It needs the header's texts in place, so RemplirEntete comes before it. Without a model
// it still works, from the minimum label width and no markers.
void TFicheCours::InitialiserLargeurFiche()
{
    const QFontMetrics mesure(PoliceLignes(true));
    TMesuresLargeurFiche m;
    m.LargeurLibelleMax = FParametres.LargeurLibelleMin;
    if (Modele())
        FFiche->ParcoursTRubriques([&](TRubrique& R) {
            int32_t w = mesure.horizontalAdvance(LibelleDeRubrique(R)) + 8;
            if (R.GenreRubrique() == TypeGenreRubrique::RubSalle && R.NumeroRessource() != 0)
                w += 15;
            if (R.GenreRubrique() == TypeGenreRubrique::RubSalleDemande)
                w += DonnerImageDepuisCache(QStringLiteral("ReservationSalle")).width();
            m.LargeurLibelleMax = std::max(m.LargeurLibelleMax, w);
            return false; // every rubric: the walk stops on true
        });
    // The marker column follows the line with the most markers.
    FNombreMaxMarqueurs = 0;
    if (Modele() && MarqueursLigne)
        FFiche->ParcoursTRubriques([&](TRubrique& R) {
            FNombreMaxMarqueurs = std::max(FNombreMaxMarqueurs, int32_t(MarqueursLigne(*FFiche, R).size()));
            return false;
        });
    // With the test's parameters, three markers give 34 + 2 = 36. This one value goes both into
    // the total width and into column 2.
    m.LargeurDiagnostic = CalculerLargeurMaxDiagnostic(FNombreMaxMarqueurs, FParametres) + 2;
    const QFontMetrics infos(FPeriode->font());
    m.LargeurInfos = std::max(infos.horizontalAdvance(FPeriode->text()), infos.horizontalAdvance(FProprietes->text())) + 10;
    DisposerBoutonsTitre();
    m.LargeurMinBoutons = FLargeurMinBoutons;
    m.LargeurBordure = TSXSkinListe::Dimensions().EpaisseurBordure;
    m.LargeurColonneFond = std::max(1, FListes->LargeurScrollBar() - 2 * m.LargeurBordure);
    // The week column takes part in the sum only when FEtendue is set, so SetEtendue changes the
    // flag before calling this method.
    m.Etendue = FEtendue;
    const TLargeursFiche l = CalculerLargeurFiche(m, FParametres);
    FListes->ModifierLargeurColonne(1, l.LargeurColonneLibelle);
    FListes->ModifierLargeurColonne(2, m.LargeurDiagnostic);
    FLargeurFiche = l.LargeurFiche;
    // A changed width makes Qt send a resize event to a visible window, which calls Disposer;
    // callers still call it themselves for the case where the width stays the same.
    setFixedWidth(FLargeurFiche);
}

// Computes the smallest height from the lists and raises the window to it if needed, without ever
// shrinking it. It must follow RemplirEntete, which sets FHauteurTitre, and DefinirNombresLignes,
// which sets the row counts.
void TFicheCours::InitialiserHauteurFiche()
{
    std::vector<int32_t> hauteurs;
    for (int32_t i = 1; i <= KNombreListesVisibles; ++i) {
        TSXMListe* l = FListes->Liste(i);
        // A list with fewer than two rows reserves one, a longer one reserves two and scrolls for
        // the rest.
        hauteurs.push_back(l->GetHauteurPourNLignes(FListes->NombreLignes(i) < 2 ? 1 : 2));
    }
    FHauteurMinFiche = CalculerHauteurMinFiche(hauteurs, TSXSkinListe::Dimensions().EpaisseurBordure, FHauteurTitre,
                                               FParametres.HauteurPoignee, FBoutonFermer->height());
    setMinimumHeight(FHauteurMinFiche);
    setMaximumHeight(QWIDGETSIZE_MAX);
    if (height() < FHauteurMinFiche)
        resize(width(), FHauteurMinFiche);
}

// Derives the children's positions, the grip and the mask from the current size, FHauteurTitre and
// FEtendue. It changes no size of the window itself, so resizeEvent can call it without looping.
void TFicheCours::Disposer()
{
    const int32_t R = FParametres.RayonCourbure;
    const int32_t P = FParametres.PlatArrondi;
    const int32_t semaines = FEtendue ? FParametres.LargeurColonneSemaines : 0;
    const int32_t hp = FParametres.HauteurPoignee;
    const int32_t wp = FParametres.LargeurPoignee;
    // Centred under the body, not under the whole window: the week column is left out.
    // DebuterGlissement and paintEvent read this rectangle.
    FGrip = QRect((width() - semaines - wp) / 2, height() - hp - 2, wp, hp + 2);
    const int32_t largeurListes = width() - 2 * (R + P) - 10;
    // Five pixels are kept free on each side, the 10 in the line above. The lists span the week
    // column too, and the clamp to 0 covers a window still shorter than its title band and grip.
    FListes->setGeometry(R + P + 5, FHauteurTitre, largeurListes, std::max(0, height() - FHauteurTitre - hp - 2));
    const int32_t hautPanneau = FTitre->y() + FTitre->height() + 3;
    // The panel stays over the body, so the week column's width is taken off when expanded.
    FPanelInformations->setGeometry(FTitre->x(), hautPanneau, std::max(0, largeurListes - semaines),
                                    std::max(0, FHauteurTitre - 2 - hautPanneau));
    FPeriode->move(10, 0);
    FProprietes->move(10, FPeriode->height());
    PlacerIconesProprietes();
    AppliquerRegionFenetre();
    DisposerBoutonsTitre();
}

// Created at the first request; the sheet is its Qt parent and deletes it.
TSXSkinPopupMenu* TFicheCours::PopupContextuel()
{
    if (!FPopupContextuel)
        FPopupContextuel = FairePossede<TSXSkinPopupMenu>(this).release();
    return FPopupContextuel;
}

TMenuContextuel* TFicheCours::MenuContextuel()
{
    if (!FMenuContextuel)
        FMenuContextuel = FairePossede<TMenuContextuel>(PopupContextuel());
    // Built over the pop-up and held by the sheet, so it can be dropped and remade while the
    // pop-up stays.
    return FMenuContextuel.get();
}

void TFicheCours::CreerDefautPopupFicheCours()
{
    TSingletonMenuContextuelOV* general = MenuContextuelGeneral();
    // Remembered so that contextMenuEvent can tell when the general menu's list has been replaced
    // by another one.
    FItemsGeneraux = general ? general->GetListeItemsMenuGeneral() : nullptr;
    if (FItemsGeneraux)
        MenuContextuel()->AjouterMenuGeneral(FParametres.GroupesMenuGeneral, *FItemsGeneraux);
}

void TFicheCours::ReinitialiserMenuContextuel()
{
    // Dropped first: MenuContextuel() returns the existing menu as long as there is one, and the
    // general entries would be added to it again.
    FMenuContextuel.reset();
    CreerDefautPopupFicheCours();
}

// Chooses between two pop-ups by what lies under the pointer, then accepts the event so the
// request does not go on to the parent window.
void TFicheCours::contextMenuEvent(QContextMenuEvent* AEvent)
{
    // The requested-room list has its own pop-up.
    TSXMListe* demandes = FListes->ListCount() >= KListeDemandes ? FListes->Liste(KListeDemandes) : nullptr;
    if (QWidget* sous = childAt(AEvent->pos()); demandes && sous && (sous == demandes || demandes->isAncestorOf(sous))) {
        AEvent->accept();
        FPopupDemandes->SetControle(demandes);
        FPopupDemandes->Popup(AEvent->globalPos());
        return;
    }
    TSingletonMenuContextuelOV* general = MenuContextuelGeneral();
    // Compares list addresses, not contents: a different list, or none any more, rebuilds the
    // sheet's menu before it is shown.
    if ((general ? general->GetListeItemsMenuGeneral() : nullptr) != FItemsGeneraux)
        ReinitialiserMenuContextuel();
    AEvent->accept();
    PopupContextuel()->SetControle(this);
    PopupContextuel()->Popup(AEvent->globalPos());
}

// Depends on the properties label's position and text, so both RemplirEntete, which changes the
// text, and Disposer, which moves the label, call it.
void TFicheCours::PlacerIconesProprietes()
{
    // The status icon over the properties line's leading blanks, the mobility right of it, the
    // site right after the line's text.
    const int32_t hautIcones = FProprietes->y() + (FProprietes->height() - FIconeStatut->height()) / 2;
    FIconeStatut->move(FProprietes->x(), hautIcones);
    FIconeMobilite->move(FIconeStatut->x() + FIconeStatut->width() + 1, hautIcones);
    FIconeSite->move(FProprietes->x() + FProprietes->fontMetrics().horizontalAdvance(FProprietes->text()) + 2, hautIcones);
}

void TFicheCours::AppliquerRegionFenetre()
{
    TGeometrieContourFiche g;
    g.Largeur = width();
    g.Hauteur = height();
    g.LargeurColonneSemaines = FParametres.LargeurColonneSemaines;
    g.Etendue = FEtendue;
    g.HauteurTitre = FHauteurTitre;
    g.FinListes = FListes->GetHauteurUtileTotale() + 2;
    // The mask cuts both the painting and the mouse input to the outline, so a press outside it
    // goes to whatever lies behind. It is computed from the size and the lists' height, and goes
    // stale when either changes.
    setMask(QRegion(ContourFicheCours(g, FParametres).toFillPolygon().toPolygon()));
}

QRect TFicheCours::EcranDisponible() const
{
    // A ZoneEcran callback replaces the real monitor altogether. Otherwise the main window's
    // monitor counts, not the one the sheet was dragged to.
    if (ZoneEcran)
        return ZoneEcran();
    const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* ecran = principale ? principale->screen() : screen();
    // An empty rectangle means no known monitor, and the position check then leaves the sheet
    // where the zone rule put it.
    return ecran ? ecran->availableGeometry() : QRect();
}

void TFicheCours::VerifierPositionFiche(const QRect& AZone)
{
    // The qualification is needed: inside the class, the bare name finds the member, not the free
    // function that does the work.
    const QRect r = orv::VerifierPositionFiche(geometry(), AZone, EcranDisponible(), FEtendue, FParametres);
    if (r.topLeft() != pos())
        move(r.topLeft());
}

// Takes a new model and brings the sheet up. The model is not owned and must outlive its use here,
// unless SourceModele reports its end. AZone is the area to keep clear, and an empty one leaves
// only the monitor check.
void TFicheCours::Afficher(TypeFicheCours& AFiche, bool AMasquerSiVide, const QRect& AZone)
{
    FFiche = &AFiche;
    // Done before the row counts change, since the selected rows belong to the previous content.
    FListes->DeselectionnerLignes();
    if (AFiche.Cours.empty() && AMasquerSiVide) {
        hide();
        return;
    }
    // Row counts, header, width, height: the height needs the counts and the title band, and the
    // width needs the header's texts.
    DefinirNombresLignes();
    RemplirEntete();
    InitialiserLargeurFiche();
    InitialiserHauteurFiche();
    if (!isVisible()) {
        // Qt sets this attribute once a window has been moved, so a sheet hidden and shown again
        // keeps the place it had.
        if (!testAttribute(Qt::WA_Moved)) {
            // First show: at the right of the main window's top.
            const QRect ecran = EcranDisponible();
            const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
            const QRect zone = principale ? principale->geometry() : ecran;
            move(zone.x() + zone.width() - width() - 20, zone.y() + 80);
        }
        show();
    }
    // Called even if showing already laid the window out, because a window that keeps its size
    // gets no resize event although its header may have changed.
    Disposer();
    // Comes after the sizes are set, as the check works on the final rectangle.
    VerifierPositionFiche(AZone);
    AppliquerRegionFenetre();
    FListes->InvalidateListes();
}

// Refreshes the content without showing or moving the window. An empty model only replaces the
// pointer and clears the selection.
void TFicheCours::Actualiser(TypeFicheCours& AFiche)
{
    FFiche = &AFiche;
    FListes->DeselectionnerLignes();
    if (AFiche.Cours.empty())
        return;
    DefinirNombresLignes();
    RemplirEntete();
    // A hidden sheet has its rows and header brought up to date; showEvent computes its width and
    // height when it appears.
    if (!isVisible())
        return;
    InitialiserLargeurFiche();
    InitialiserHauteurFiche();
    Disposer();
    FListes->InvalidateListes();
}

// Keeps the model and the legend's open flag, so showing the sheet again restores both.
void TFicheCours::Masquer()
{
    hide();
    FListes->DeselectionnerLignes();
}

void TFicheCours::InvalidateListes()
{
    // The header is rebuilt too, since it comes from the same model as the lines about to be
    // repainted.
    RemplirEntete();
    FListes->InvalidateListes();
}

// Switches the week column on or off. The flag is set first because the width, the layout, the
// mask and the painting of column "3" all read it.
void TFicheCours::SetEtendue(bool AEtendue)
{
    if (FEtendue == AEtendue)
        return;
    FEtendue = AEtendue;
    MontrerEtatEtendue();
    FListes->AfficherColonneParNom(QStringLiteral("3"), FEtendue);
    if (!FEtendue)
        MasquerEditeurs();
    InitialiserLargeurFiche();
    Disposer();
    if (!FEtendue) {
        // Reduced, the sheet comes back on its monitor when its left edge had left it.
        const QRect ecran = EcranDisponible();
        // Stricter than the check below, which tolerates a sheet partly off the left side as long
        // as the margin shows: here one pixel beyond the edge is enough to bring it back.
        if (!ecran.isEmpty() && x() < ecran.x())
            move(ecran.x(), y());
    }
    // Passes an empty zone, so a change of width does not push the sheet away from anything but
    // the monitor's limits.
    VerifierPositionFiche(QRect());
    InvalidateListes();
}

// Expanded, the button reduces the sheet; reduced, it expands it: its picture and hint say which.
void TFicheCours::MontrerEtatEtendue()
{
    FImageEtendre = FEtendue ? QStringLiteral("FicheCoursReduction") : QStringLiteral("FicheCoursAgrandissement");
    FBoutonEtendre->setIcon(QIcon(QPixmap::fromImage(DonnerImageDepuisCache(FImageEtendre))));
    FBoutonEtendre->setToolTip(FEtendue ? Txt_(u"EcrFicheCoursReduireFiche") : Txt_(u"SupConstEtendre_la_fiche3"));
}

void TFicheCours::BasculerLegende()
{
    FLegendeOuverte = !FLegendeOuverte;
    FBoutonLegende->setChecked(FLegendeOuverte);
    FBoutonLegende->setToolTip(FLegendeOuverte ? Txt_(u"EcrFicheCoursHintMasquerLegende")
                                               : Txt_(u"EcrFicheCoursHintMontrerLegende"));
    // Created at the first use and then kept; later toggles only show or hide it.
    if (!FLegende)
        FLegende = FairePossede<TLegendeDiagnostic>(this, false);
    if (FLegendeOuverte)
        FLegende->ShowLegendeDiagnostic(RectEcranLegendable());
    else
        FLegende->HideLegendeDiagnostic();
}

QRect TFicheCours::RectEcranLegendable() const
{
    return frameGeometry();
}

// For a legend closed other than by its button: it brings the flag and the button into line and
// does not call the legend back. Without it, the next click would try to close a legend already
// gone.
void TFicheCours::LegendeFermee(const QString& AHintBouton)
{
    FLegendeOuverte = false;
    FBoutonLegende->setChecked(false);
    FBoutonLegende->setToolTip(AHintBouton);
}

// Returns numbers within the whole sheet, not within a genre, list by list and in each list's
// selection order. Rows without a rubric, such as the creation row, are skipped.
std::vector<uint32_t> TFicheCours::RubriquesSelectionnees() const
{
    std::vector<uint32_t> r;
    if (!Modele())
        return r;
    for (int32_t i = 1; i <= KNombreListesVisibles; ++i) {
        TSXMListe* liste = FListes->Liste(i);
        // The selected lines are numbered from 1.
        for (int32_t k = 1; k <= liste->NombreLignesSelectionnees(); ++k)
            if (const TRubrique* rubrique = RubriqueDeLigne(i, int32_t(liste->LigneSelectionnee(k))))
                r.push_back(FFiche->NumeroDeLaRubrique(rubrique));
    }
    return r;
}

// Removes a course only if it is flagged and no longer exists. With courses 4, 7 and 9, flags on 7
// and 9, and only 7 gone, the sheet keeps 4 and 9.
void TFicheCours::RetirerCoursSupprimesDeLaFiche()
{
    if (!Modele() || FFiche->CoursSupprimesAVerifier.empty())
        return;
    std::vector<uint32_t> restants;
    bool retire = false;
    for (uint32_t c : FFiche->Cours) {
        if (FFiche->CoursSupprimesAVerifier.contains(c) && !FFiche->Base().XiCours()->Existe(c))
            retire = true;
        else
            restants.push_back(c);
    }
    // The flags are spent even when no course was removed, so the next click or activation returns
    // at the first test.
    FFiche->CoursSupprimesAVerifier.clear();
    if (!retire)
        return;
    // The remaining courses were copied out beforehand because the model is reset here and
    // refilled from that copy; Actualiser then rebuilds the rows, whose rubrics have changed.
    FFiche->Reinitialiser(FFiche->DomaineDeTraitement);
    FFiche->AjouterLesCours(restants);
    Actualiser(*FFiche);
}

bool TFicheCours::EstVisible() const
{
    return isVisible();
}

void TFicheCours::DefinirVisible(bool AVisible)
{
    setVisible(AVisible);
}

// Gives the model, or null once SourceModele no longer returns the same one. The stored pointer is
// only compared, not followed, so the test holds even when the object is gone. Without a
// SourceModele callback the pointer is taken as it is, and its owner answers for its life.
TypeFicheCours* TFicheCours::Modele() const
{
    if (FFiche && SourceModele && SourceModele() != FFiche) {
        // The model went with its base; its rubrics freed their editors with them.
        FFiche = nullptr;
    }
    return FFiche;
}

QString TFicheCours::Titre() const
{
    return FTitre->text();
}

bool TFicheCours::event(QEvent* AEvent)
{
    // Courses may have been deleted while another window was active, so the sheet catches up when
    // it becomes active again.
    if (AEvent->type() == QEvent::WindowActivate)
        RetirerCoursSupprimesDeLaFiche();
    return QWidget::event(AEvent);
}

// Sees the presses on the lists, labels and panels before they do. Returning false lets the list
// handle its click after the clean-up; returning true keeps a press on a label for the drag.
bool TFicheCours::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress) {
        auto* souris = static_cast<QMouseEvent*>(AEvent);
        // A click in the lists drops the deleted courses first; a press elsewhere drags.
        if (AObjet == FListes || dynamic_cast<TSXMListe*>(AObjet)) {
            RetirerCoursSupprimesDeLaFiche();
            return false;
        }
        if (souris->button() == Qt::LeftButton && DebuterGlissement(static_cast<QWidget*>(AObjet), souris->globalPosition().toPoint()))
            return true;
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

// Starts a resize or a move, first through the window system, then by hand. It answers true in
// both cases, so the caller treats the press as consumed.
bool TFicheCours::DebuterGlissement(QWidget*, const QPoint& AGlobal)
{
    const QPoint local = mapFromGlobal(AGlobal);
    const bool bas = ZoneFicheCoursAuPoint(local, height(), FGrip, FParametres) == TypeZoneFicheCours::BordBas;
    QWindow* fenetre = windowHandle();
    // Qt answers false where the platform can't take over the drag, and there is no window handle
    // before the native window exists; both lead to the manual drag.
    if (fenetre && (bas ? fenetre->startSystemResize(Qt::BottomEdge) : fenetre->startSystemMove()))
        return true;
    // No window manager took it: the sheet follows the mouse itself.
    FGlissement = bas ? TypeGlissement::Hauteur : TypeGlissement::Deplacement;
    FOrigineGlissement = AGlobal;
    FGeometrieGlissement = geometry();
    // The press may have landed on a label, and the pointer may leave the window: the grab sends
    // the moves and the release here until mouseReleaseEvent lets go.
    grabMouse();
    return true;
}

void TFicheCours::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Masquer();
        return;
    }
    QWidget::keyPressEvent(AEvent);
}

void TFicheCours::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() == Qt::LeftButton && DebuterGlissement(this, AEvent->globalPosition().toPoint()))
        return;
    QWidget::mousePressEvent(AEvent);
}

void TFicheCours::mouseMoveEvent(QMouseEvent* AEvent)
{
    // Measured from the press, not from the last move, so nothing drifts at the limit: from a
    // height of 400 with a minimum of 350, -80 gives 350, and coming back to -30 gives 370.
    const QPoint delta = AEvent->globalPosition().toPoint() - FOrigineGlissement;
    switch (FGlissement) {
    case TypeGlissement::Deplacement: move(FGeometrieGlissement.topLeft() + delta); return;
    case TypeGlissement::Hauteur:
        resize(width(), std::max(FHauteurMinFiche, FGeometrieGlissement.height() + delta.y()));
        return;
    case TypeGlissement::Aucun: break;
    }
    QWidget::mouseMoveEvent(AEvent);
}

void TFicheCours::mouseReleaseEvent(QMouseEvent* AEvent)
{
    // Ends the manual drag and frees the mouse grab taken with it. A drag handled by the window
    // system leaves FGlissement at Aucun and goes to the base class.
    if (FGlissement != TypeGlissement::Aucun) {
        FGlissement = TypeGlissement::Aucun;
        releaseMouse();
        return;
    }
    QWidget::mouseReleaseEvent(AEvent);
}

void TFicheCours::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    // Fills the whole rectangle; the window's mask gives it its shape.
    peintre.fillRect(rect(), KCouleurFond);
    // The grip: three short lines centred under the lists.
    peintre.setPen(KCouleurPanneau);
    for (int32_t i = 0; i < 3; ++i) {
        // The lines fall 2, 5 and 8 pixels below the grip's top, which fits a grip 11 high.
        const int32_t y = FGrip.top() + 2 + 3 * i;
        peintre.drawLine(FGrip.left() + 2, y, FGrip.right() - 2, y);
    }
}

void TFicheCours::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Keeps the lists, the grip and the mask in step with each new size, including those of a
    // drag.
    Disposer();
}

// Measures again because Actualiser skips the sizes while the sheet is hidden. It also brings back
// a legend that was open when the sheet was hidden, placed against the window's present frame.
void TFicheCours::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    InitialiserLargeurFiche();
    InitialiserHauteurFiche();
    FBoutonLegende->show();
    if (FLegendeOuverte) {
        if (!FLegende)
            FLegende = FairePossede<TLegendeDiagnostic>(this, false);
        FLegende->ShowLegendeDiagnostic(RectEcranLegendable());
    }
}

void TFicheCours::hideEvent(QHideEvent* AEvent)
{
    QWidget::hideEvent(AEvent);
    // The legend goes with the sheet; its open flag stays, so it comes back with it.
    if (FLegende)
        FLegende->HideLegendeDiagnostic();
}

} // namespace orv
