/*
 * Builds the legend from one static table: the constructor walks the rows in order and makes one
 * widget for each on a white panel. Row order matters, because a row may be placed from the widget
 * made just before it, or from a named one made earlier. Texts go through Texte, which falls back
 * on a default, and pictures are drawn by ImageLegende. Once built, the controls are found again
 * by their object names.
 */
#include "grid/legende/FicheLegende.h"

#include "grid/legende/ImagesLegende.h"
#include "grid/legende/Messages.h"

#include "controls/formes/SXPanelTitre.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <vector>

namespace orv {

namespace {

// The kind of a row decides the widget, font and colour it gets in the constructor's switch.
// ImageCache and ImageRessource are drawn the same way and differ only in the gap left after them:
// 7 pixels against 2.
enum class Genre { Titre, Texte, Rouge, PastilleVoeu, PastilleIndispo, ImageCache, ImageRessource, Plus, Inferieur, Groupe,
                   Paragraphe, Triangle };
// Fixe uses the row's Gauche. ApresPrecedent puts the widget to the right of the one just made,
// and ColonneIncompatibilite aligns it on the left edge of LabelIncompatibiliteMatiereInfo. Haut
// is kept in all three cases.
enum class Place { Fixe, ApresPrecedent, ColonneIncompatibilite };

// The rows are filled by position, so the order of the fields counts. The two fields with a
// default value stay last so that a row can leave them out.
struct Element
{
    int Haut;
    const char* Nom;
    // In pixels, relative to the panel and not to the window. A Largeur of 0 means that the widget
    // takes the size of its content.
    int Gauche, Largeur, Hauteur;
    Genre Sorte;
    // Null when there is nothing to translate. For a Paragraphe, null also means that the
    // head-count text is to be chosen at creation.
    const char16_t* Cle;
    const char* Defaut;
    Place Placement = Place::Fixe;
    // Must be a name that ImageLegende knows; with another one the picture stays fully
    // transparent.
    const char* Image = nullptr;
};

// The legend, section by section, as laid out at creation.
const std::vector<Element>& Elements()
{
    // Built at the first call and kept afterwards. A row inserted between a picture and its text
    // would become the neighbour from which that text is placed. LabelIncompatibiliteMatiereInfo
    // must stay above the rows that align on it.
    static const std::vector<Element> e = {
        {3, "LabelLegendeMatiere", 1, 47, 14, Genre::Titre, u"SupConstMatiere7", "MATIERE"},
        {18, "LabelVoeuCours", 1, 14, 15, Genre::PastilleVoeu, nullptr, ""},
        {19, "LabelVoeuCoursInfo", 17, 0, 0, Genre::Texte, u"EcrFicheCoursVoeuCours", "Voeu du cours", Place::ApresPrecedent},
        {18, "LabelIndispoCours", 136, 14, 15, Genre::PastilleIndispo, nullptr, ""},
        {19, "LabelIndispoCoursInfo", 153, 0, 0, Genre::Texte, u"EcrFicheCoursIndispoCours", "Indisponibilité du cours", Place::ApresPrecedent},
        {34, "ImageJoursFeries", 1, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "JoursFeries"},
        {35, "LabelJoursFeries", 18, 0, 0, Genre::Texte, u"EcrFicheCoursJoursFeries", "Présence de jours fériés", Place::ApresPrecedent},
        {50, "LabelLegendeRessources", 1, 70, 14, Genre::Titre, u"SupConstRessources10", "RESSOURCES"},
        {65, "LabelRessourceRouge", 1, 0, 0, Genre::Rouge, u"EcrFicheCoursRessourceRouge", "La ressource est en rouge"},
        {65, "LabelRessourceRougeInfo", 112, 0, 0, Genre::Texte, u"EcrFicheCoursRessourceRougeInfo", ": occupée par un cours", Place::ApresPrecedent},
        {79, "LabelRessourceVerrouilleeRouge", 1, 0, 0, Genre::Rouge, u"EcrFicheCoursRessourceRouge", "La ressource est en rouge"},
        {82, "LabelLegendePlus1", 112, 0, 0, Genre::Plus, nullptr, "+", Place::ApresPrecedent},
        {80, "ImageRessourceVerrouillee", 120, 10, 10, Genre::ImageRessource, nullptr, "", Place::ApresPrecedent, "VerrouRougePetit"},
        {79, "LabelRessourceVerrouilleeRougeInfo", 128, 0, 0, Genre::Texte, u"EcrFicheCoursRessourceVerrouilleeRougeInfo",
         " : occupée par un cours verrouillé", Place::ApresPrecedent},
        {93, "LabelRessourceProtegeeRouge", 1, 0, 0, Genre::Rouge, u"EcrFicheCoursRessourceRouge", "La ressource est en rouge"},
        {96, "LabelLegendePlus2", 112, 0, 0, Genre::Plus, nullptr, "+", Place::ApresPrecedent},
        {94, "ImageRessourceProtegee", 120, 10, 10, Genre::ImageRessource, nullptr, "", Place::ApresPrecedent, "PointRougeEnRelief"},
        {93, "LabelRessourceProtegeeRougeInfo", 128, 0, 0, Genre::Texte, u"EcrFicheCoursRessourceProtegeeRougeInfo",
         " : occupée par un cours protégé", Place::ApresPrecedent},
        {107, "LabelVoeuRessource", 1, 14, 15, Genre::PastilleVoeu, nullptr, ""},
        {108, "LabelVoeuRessourceInfo", 18, 0, 0, Genre::Texte, u"EcrFicheCoursVoeuRessource", "Voeu de la ressource", Place::ApresPrecedent},
        {107, "LabelIndispoRessource", 136, 14, 15, Genre::PastilleIndispo, nullptr, ""},
        {108, "LabelIndispoRessourceInfo", 152, 0, 0, Genre::Texte, u"EcrFicheCoursIndispoRessource", "Indisponibilité de la ressource", Place::ApresPrecedent},
        {123, "ImagePauseDejeuner", 1, 10, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "PauseDejeuner"},
        {124, "LabelPauseDejeunerInfo", 18, 0, 0, Genre::Texte, u"SupConstPause_déjeuner3", "Pause déjeuner", Place::ApresPrecedent},
        {123, "ImageIntercours", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "Intercours"},
        {124, "LabelIntercoursInfo", 152, 0, 0, Genre::Texte, u"EcrFicheCoursIntercours", "Intercours", Place::ApresPrecedent},
        {139, "ImagePauses", 1, 10, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "Pauses"},
        {138, "LabelPausesInfo", 18, 0, 0, Genre::Texte, u"SupConstPauses", "Pauses", Place::ApresPrecedent},
        {139, "ImageIncompatibiliteSite", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "IncompatibiliteSite"},
        {139, "LabelIncompatibiliteSiteInfo", 152, 0, 0, Genre::Texte, u"EcrFicheCoursIncompatibiliteSite", "Incomp. site", Place::ApresPrecedent},
        {155, "ImageIncompatibiliteMatiere", 1, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "IncompatibiliteMatiere"},
        {153, "LabelIncompatibiliteMatiereInfo", 18, 0, 0, Genre::Texte, u"EcrFicheCoursIncompatibiliteMatiere", "Incompatibilité matière", Place::ApresPrecedent},
        {170, "LabelMHRessource", 1, 0, 0, Genre::Texte, u"EcrFicheCoursMHRessource", "Maximum horaire ressource"},
        {169, "ImageMaxJourRessource", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumHoraireRessourceJour"},
        {170, "LabelMaxJourRessourceInfo", 153, 0, 0, Genre::Texte, u"EcrFicheCoursParJour", "par jour", Place::ApresPrecedent},
        {169, "ImageMaxSemaineRessource", 195, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumHoraireRessourceHebdo"},
        {170, "LabelMaxSemaineRessourceInfo", 212, 0, 0, Genre::Texte, u"EcrFicheCoursParSemaine", "par semaine", Place::ApresPrecedent},
        {186, "LabelMHMatiere", 1, 0, 0, Genre::Texte, u"EcrFicheCoursMHMatiere", "Maximum horaire matière"},
        {185, "ImageMaxJourMatiere", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumHoraireMatiereJour"},
        {186, "LabelMaxJourMatiereInfo", 153, 0, 0, Genre::Texte, u"EcrFicheCoursParJour", "par jour", Place::ApresPrecedent},
        {185, "ImageMaxSemaineMatiere", 195, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumHoraireMatiereHebdo"},
        {186, "LabelMaxSemaineMatiereInfo", 212, 0, 0, Genre::Texte, u"EcrFicheCoursParSemaine", "par semaine", Place::ApresPrecedent},
        {202, "LabelMaxEnseignant", 1, 0, 0, Genre::Texte, u"EcrFicheCoursLabelMaxEnseignant", "Maximum enseignant"},
        {201, "ImageMaxJoursParSemaine", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumJoursParSemaine"},
        {202, "LabelJoursParSemaine", 153, 0, 0, Genre::Texte, u"EcrFicheCoursLabelMaxJoursParSemaine", "jours / semaine", Place::ApresPrecedent},
        {201, "ImageMaxJoursParAn", 224, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumJoursParAn"},
        {202, "LabelJoursparAn", 241, 0, 0, Genre::Texte, u"EcrFicheCoursLabelMaxJoursParAn", "jours / an", Place::ApresPrecedent},
        {216, "ImageMaxDemiJourParSemaine", 136, 9, 15, Genre::ImageCache, nullptr, "", Place::Fixe, "MaximumDemiJourParSemaine"},
        {217, "LabelDemiJourParSemaine", 153, 0, 0, Genre::Texte, u"EcrFicheCoursLabelMaxDemiJourParSemaine", "demi-journée / semaine", Place::ApresPrecedent},
        {229, "LabelLegendeCapaciteSalleInsuffisante", 3, 0, 0, Genre::Inferieur, nullptr, "<"},
        {231, "LabelLegendeCapaciteSalleInsuffisanteInfo", 18, 0, 0, Genre::Texte, u"EcrFicheCoursCapaciteSalleInsuffisanteInfo",
         "Capacité de la salle inférieure à l'effectif du cours", Place::ColonneIncompatibilite},
        {241, "LabelLegendeGroupeDeSalleIcone", 4, 0, 0, Genre::Groupe, nullptr, "G"},
        {243, "LabelLegendeGroupeDeSalle", 18, 0, 0, Genre::Texte, u"EcrFicheCoursLegendeGroupeSalle",
         "Capacité de la salle inférieure à l'effectif du cours", Place::ColonneIncompatibilite},
        {259, "LabelLegendeEffectif", 1, 0, 0, Genre::Titre, u"EcrFicheCoursEffectifLegende", "EFFECTIF DU COURS"},
        {276, "LabelEffectif", 0, 278, 24, Genre::Paragraphe, nullptr, ""},
        {305, "LabelLegendeSite", 0, 0, 0, Genre::Titre, u"EcrFicheCoursSiteLegende", "SITE DU COURS"},
        {319, "LabelSite", 0, 281, 24, Genre::Paragraphe, u"EcrFicheCoursSiteLegendeDetails",
         "Si le site du cours n'est pas précisé, ORVANEL  prend en compte les sites des salles du cours"},
        {343, "Panel1", 3, 10, 10, Genre::Triangle, nullptr, ""},
        {343, "LabelSite2", 19, 0, 0, Genre::Texte, u"EcrFicheCoursSiteLegendeDetails2", "Rappel de la couleur du site du cours"},
    };
    return e;
}

// A null key skips the dictionary, and an empty translation counts as none; both give the default,
// read as UTF-8 so that its accents survive. LabelLegendePlus1, for instance, has no key and shows
// "+".
QString Texte(const char16_t* ACle, const char* ADefaut)
{
    const QString t = ACle ? Txt_(QStringView(ACle)) : QString();
    return t.isEmpty() ? QString::fromUtf8(ADefaut) : t;
}

// A filled black triangle, point up.
class TTriangle : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        // QRect::right() and bottom() are the last pixel inside, not one past it. For the 10 by 10
        // widget the points are (9, 9), (5, 0) and (0, 9).
        const QPoint points[3] = {QPoint(r.right(), r.bottom()), QPoint(r.width() / 2, r.top()), QPoint(r.left(), r.bottom())};
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawPolygon(points, 3);
    }
};

QFont Police(int APixels, bool AGras, bool ASouligne)
{
    QFont f(QStringLiteral("Arial"));
    // In pixels like the table's positions, so that the text keeps its proportion to the fixed
    // layout.
    f.setPixelSize(APixels);
    f.setBold(AGras);
    f.setUnderline(ASouligne);
    return f;
}

} // namespace

// The window has no parent, so its position is in screen coordinates. The byte array made by
// toUtf8 lives until the whole initialiser has been evaluated, which keeps the pointer valid while
// Texte reads it; a pointer stored beforehand would dangle.
TFicheLegende::TFicheLegende(bool AEffectifSaisi, const TypeCouleursLegende& ACouleurs, TSXbsSkinData* ASkinData)
    : TSXSkinFormArrondie(nullptr, Texte(u"EcrFicheCoursLegendeTitre", legende::MsgTitre().toUtf8().constData()), ASkinData)
{
    // A tool window above the others that never takes the focus from the sheet.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Goes with the flag above: this one keeps the window from being activated when it is shown,
    // the flag from taking the focus later.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    auto* panneau = new QWidget(this);
    panneau->setObjectName(QStringLiteral("PanelLegende"));
    // Without this the panel would not paint the white set in its palette below.
    panneau->setAutoFillBackground(true);
    QPalette pal = panneau->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panneau->setPalette(pal);
    // The panel starts under the title bar, or at the top when there is none; the table's heights
    // need no correction for it.
    const int hautTitre = AvecTitre() && Titre() ? Titre()->height() : 0;
    panneau->setGeometry(0, hautTitre, 329, 361);
    resize(329, 360 + hautTitre);
    move(80, 54);

    // Null for the first row, which has nothing to follow. The kind below is therefore not used
    // until a widget has been made.
    QWidget* precedent = nullptr;
    Genre sortePrecedente = Genre::Texte;
    for (const Element& e : Elements()) {
        // Each kind has a case that sets this pointer. A new kind needs its own, since the pointer
        // is used without a test after the switch.
        QWidget* w = nullptr;
        // The common base of the text kinds: small, regular and black. The cases change the font
        // or colour afterwards. The panel is the parent and frees the label.
        const auto label = [&]() {
            auto* l = new QLabel(panneau);
            l->setFont(Police(9, false, false));
            l->setStyleSheet(QStringLiteral("color: black"));
            return l;
        };
        switch (e.Sorte) {
        case Genre::Titre: {
            auto* l = label();
            l->setFont(Police(11, true, true));
            l->setText(Texte(e.Cle, e.Defaut));
            w = l;
            break;
        }
        case Genre::Texte:
        case Genre::Plus: {
            auto* l = label();
            l->setText(Texte(e.Cle, e.Defaut));
            w = l;
            break;
        }
        case Genre::Rouge:
        case Genre::Inferieur:
        case Genre::Groupe: {
            auto* l = label();
            l->setText(Texte(e.Cle, e.Defaut));
            // The signs "<" and "G" are larger and bold; the red sentences keep the small font of
            // the texts that follow them.
            if (e.Sorte != Genre::Rouge)
                l->setFont(Police(11, true, false));
            // Replaces the black style set by the lambda; only the group letter stays black.
            l->setStyleSheet(e.Sorte == Genre::Groupe ? QStringLiteral("color: black") : QStringLiteral("color: red"));
            w = l;
            break;
        }
        case Genre::PastilleVoeu:
        case Genre::PastilleIndispo: {
            auto* l = new QLabel(panneau);
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            // The colours are integers in blue-green-red order, so they are converted first. In
            // the default Indispo, 0x7979D4, the red part is D4.
            p.setColor(QPalette::Window, QColorDeCouleur(e.Sorte == Genre::PastilleVoeu ? ACouleurs.Voeu : ACouleurs.Indispo));
            l->setPalette(p);
            w = l;
            break;
        }
        case Genre::ImageCache:
        case Genre::ImageRessource: {
            auto* l = new QLabel(panneau);
            // Drawn at the row's exact size, so nothing is scaled. Picture rows therefore need a
            // width and a height above 0.
            l->setPixmap(QPixmap::fromImage(ImageLegende(QString::fromLatin1(e.Image), e.Largeur, e.Hauteur)));
            w = l;
            break;
        }
        case Genre::Paragraphe: {
            auto* l = label();
            l->setWordWrap(true);
            // LabelSite has a key and shows its own text. LabelEffectif has none, so
            // AEffectifSaisi chooses between the entered and the calculated head-count; the choice
            // is not made again while the window lives.
            l->setText(e.Cle ? Texte(e.Cle, e.Defaut)
                             : AEffectifSaisi ? Texte(u"EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2",
                                                      legende::MsgEffectifSaisi().toUtf8().constData())
                                              : Texte(u"EcrParametrePreferencesGeneralesAffichageDetailsEffectifs",
                                                      legende::MsgEffectifCalcule().toUtf8().constData()));
            w = l;
            break;
        }
        case Genre::Triangle:
            w = FairePossede<TTriangle>(panneau).release(); // owned by the panel
            break;
        }
        // Set during the loop and not after it, because later rows look up
        // LabelIncompatibiliteMatiereInfo by this name.
        w->setObjectName(QString::fromLatin1(e.Nom));
        // Titles take the width of their text: the font here is not the one the widths were made for.
        if (e.Largeur > 0 && e.Sorte != Genre::Titre)
            w->setGeometry(e.Gauche, e.Haut, e.Largeur, e.Hauteur);
        else {
            // Must come after the switch, as the size depends on the final text and font.
            w->adjustSize();
            w->move(e.Gauche, e.Haut);
        }
        if (e.Placement == Place::ApresPrecedent && precedent != nullptr) {
            // 7 after a picture of the common store, 2 after a swatch, a "+", a resource mark or a red text.
            const int ecart = sortePrecedente == Genre::ImageCache ? 7 : 2;
            // The 1 is there because right() is the last pixel inside. LabelVoeuCours starts at 1
            // and is 14 wide, so right() is 14 and its text starts at 14 + 1 + 2 = 17.
            w->move(precedent->geometry().right() + 1 + ecart, e.Haut);
        } else if (e.Placement == Place::ColonneIncompatibilite) {
            // Read from the widget because that text was itself moved: it follows a 9-wide picture
            // at 1, so it starts at 9 + 1 + 7 = 17, not at the 18 of its row. If it is not found,
            // the row keeps its own Gauche.
            if (QWidget* colonne = panneau->findChild<QWidget*>(QStringLiteral("LabelIncompatibiliteMatiereInfo")))
                w->move(colonne->x(), e.Haut);
        }
        // Updated for every row, whatever its placement, so that a red text, a "+", a picture and
        // a last text can each follow the one before.
        precedent = w;
        sortePrecedente = e.Sorte;
    }
}

TFicheLegende::~TFicheLegende() = default;

QWidget* TFicheLegende::Controle(const QString& ANom) const
{
    // Searches all descendants, so the panel's controls are found from the window; null when no
    // widget has the name.
    return findChild<QWidget*>(ANom);
}

QString TFicheLegende::TexteEffectif() const
{
    const auto* l = dynamic_cast<const QLabel*>(Controle(QStringLiteral("LabelEffectif")));
    // An empty string if the control is absent or is not a label.
    return l ? l->text() : QString();
}

} // namespace orv
