#include "ControleEcrans.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/DessinEnregistreEssai.h"
#include "display/arbre/CadreProvisoire.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <set>

namespace orv {

namespace {

using G = TypeGenreRessource;

// What a list shows whatever the user's extraction: the resources of a genre whose own row
// (the relation of the resource with itself) is extracted and visualisable, the courses and the
// students extracted and visualisable.
uint32_t NombreRessources(TBaseXiOV& ABase, G AGenre)
{
    uint32_t n = 0;
    for (uint32_t r : ABase.XiRelationRessources()->NumerosArticles())
        if (const TypeRelationRessources rel = ABase.XiRelationRessources()->Get(r);
            rel.NumeroRessource1 == rel.NumeroRessource2 && rel.GenreRessource1 == AGenre && rel.EstExtrait
            && rel.EstVisualisable)
            ++n;
    return n;
}

uint32_t NombreCours(TBaseXiOV& ABase, bool AAppelObligatoireSeulement)
{
    uint32_t n = 0;
    for (uint32_t c : ABase.XiCours()->NumerosArticles())
        if (const TypeCours cours = ABase.XiCours()->Get(c);
            cours.EstExtrait && cours.EstVisualisable && (!AAppelObligatoireSeulement || cours.AppelOblig))
            ++n;
    return n;
}

uint32_t NombreEleves(TBaseXiOV& ABase)
{
    uint32_t n = 0;
    for (uint32_t e : ABase.XiEleve()->NumerosArticles())
        if (const TypeEleve eleve = ABase.XiEleve()->Get(e); eleve.EstExtrait && eleve.EstVisualisable)
            ++n;
    return n;
}

// What the base holds of what each primary list shows; a list not named here (the cursus and
// modules, which follow the user's own extracted set) is only checked to be shown.
struct TLignesAttendues
{
    const char* Classe;
    std::function<uint32_t(TBaseXiOV&)> Nombre;
};

const std::vector<TLignesAttendues>& LignesAttendues()
{
    static const std::vector<TLignesAttendues> table{
        {"TFicheListeCours2", [](TBaseXiOV& B) { return NombreCours(B, false); }},
        {"TFicheListeCoursAppelOblig", [](TBaseXiOV& B) { return NombreCours(B, true); }},
        {"TFicheListeProfesseur", [](TBaseXiOV& B) { return NombreRessources(B, G::Professeur); }},
        {"TFicheListeClasse", [](TBaseXiOV& B) { return NombreRessources(B, G::Classe); }},
        {"TFicheListeGroupe", [](TBaseXiOV& B) { return NombreRessources(B, G::Groupe); }},
        {"TFicheListeSalle", [](TBaseXiOV& B) { return NombreRessources(B, G::Salle); }},
        {"TFicheListeSallesTauxOccupation", [](TBaseXiOV& B) { return NombreRessources(B, G::Salle); }},
        {"TFicheListeEtudiants", &NombreEleves},
        {"TFichelisteMatiere",
         [](TBaseXiOV& B) {
             // The blank subject of every base is not listed.
             const uint32_t n = uint32_t(B.XiMatiere()->NombreArticles());
             return n > 0 ? n - 1 : 0;
         }},
        {"TFicheListeParents", [](TBaseXiOV& B) { return uint32_t(B.XiResponsable()->NombreArticles()); }},
        {"TFrameSelecteurPromotionsProfesseurs",
         [](TBaseXiOV& B) { return NombreRessources(B, G::Classe) + NombreRessources(B, G::Professeur); }},
    };
    return table;
}

// The display frames that take the whole client zone and leave their primary list no width,
// since they do not use its selection: the missed courses list every student's.
const QStringList CadresSansListePrimaire{QStringLiteral("TFicheListeCoursManques")};

QString Taille(const QWidget& AWidget)
{
    return QStringLiteral("%1 × %2").arg(AWidget.width()).arg(AWidget.height());
}

// The names the column catalogue gives its columns ("ColMatiereCode"); a column of a list of its
// own may well be named and titled "Nom".
bool EstNomCatalogue(const QString& ANom)
{
    return ANom.size() > 3 && ANom.startsWith(QLatin1String("Col")) && ANom.at(3).isUpper();
}

bool Montre(const QWidget& AWidget)
{
    return AWidget.isVisible() && AWidget.width() > 0 && AWidget.height() > 0;
}

constexpr int LargeurCelluleMin = 8;
// The list screens that show the eye of the user's data filter in their list's bottom bar: a
// frame of one of these classes shown without it fails ("!! OEIL ABSENT").
const QStringList ListesAvecOeil{
    QStringLiteral("TFicheListeCours2"),    QStringLiteral("TFicheListeCoursAppelOblig"),
    QStringLiteral("TFicheListeSalle"),     QStringLiteral("TFicheListeProfesseur"),
    QStringLiteral("TFicheListeEtudiants"), QStringLiteral("TFicheListeClasse"),
    QStringLiteral("TFicheListeGroupe"),    QStringLiteral("TFichelisteMatiere"),
    QStringLiteral("TFicheListeCursus"),    QStringLiteral("TFicheListeModules"),
    QStringLiteral("TFicheListeSallesTauxOccupation")};

// Whether AFrame shows the eye (the button TBoutonOeil names "BtnOeil").
bool MontreOeil(QWidget& AFrame)
{
    const QList<QWidget*> enfants = AFrame.findChildren<QWidget*>(QStringLiteral("BtnOeil"));
    return std::any_of(enfants.begin(), enfants.end(), [](QWidget* W) { return Montre(*W); });
}

// The skinned lists of AParent that are shown.
std::vector<TSXSkinListe*> ListesMontrees(QWidget& AParent)
{
    std::vector<TSXSkinListe*> listes;
    for (QWidget* enfant : AParent.findChildren<QWidget*>())
        if (auto* liste = dynamic_cast<TSXSkinListe*>(enfant); liste && Montre(*liste) && liste->Liste())
            listes.push_back(liste);
    return listes;
}

// Whether AParent holds a skinned list. The program's controls carry no meta-object of their
// own, so their kind is told by the language, not by Qt's findChildren.
bool AListe(QWidget& AParent)
{
    const QList<QWidget*> enfants = AParent.findChildren<QWidget*>();
    return std::any_of(enfants.begin(), enfants.end(), [](QWidget* W) { return dynamic_cast<TSXSkinListe*>(W); });
}

// The rows of a list beyond its fixed ones (its titles, and its creation row when it has one).
int32_t LignesDonnees(const TSXSkinListe& AListe)
{
    const TOzMStringList& l = *AListe.Liste();
    return std::max(0, l.RowCount() - l.FixedRows());
}

// The picture buttons shown under AParent whose state cell is narrower than 8 pixels: a picture
// that is no strip of six shows a sliver of itself (a 16 x 16 one, a bar 2 pixels wide).
QStringList BoutonsImageEtroits(QWidget& AParent)
{
    QStringList etroits;
    for (QWidget* enfant : AParent.findChildren<QWidget*>())
        if (auto* bouton = dynamic_cast<TSXFlatBoutonImage*>(enfant);
            bouton && Montre(*bouton) && !bouton->Strip().isNull() && bouton->LargeurCellule() < LargeurCelluleMin)
            etroits << QStringLiteral("%1 (%2 px)")
                           .arg(bouton->objectName().isEmpty() ? QStringLiteral("sans nom") : bouton->objectName())
                           .arg(bouton->LargeurCellule());
    return etroits;
}

// The count labels under the shown lists of AParent whose text is cut: narrower than the text,
// or reaching past the bottom panel that holds them.
QStringList CompteursCoupes(QWidget& AParent)
{
    QStringList coupes;
    for (TSXSkinListe* liste : ListesMontrees(AParent))
        for (const TInfosLibelle* compteur : {&liste->LibelleSelection(), &liste->LibelleExtraction()}) {
            const QLabel* l = compteur->Label();
            if (!Montre(*l) || l->text().isEmpty())
                continue;
            const bool etroit = l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width();
            const bool deborde = l->parentWidget() && l->geometry().right() >= l->parentWidget()->width();
            if (etroit || deborde)
                coupes << QStringLiteral("« %1 » (%2 px à %3 dans %4 px)")
                              .arg(l->text())
                              .arg(l->width())
                              .arg(l->x())
                              .arg(l->parentWidget() ? l->parentWidget()->width() : 0);
        }
    return coupes;
}

} // namespace

TControleEcrans::TControleEcrans()
{
    const QStringList absents = PrendreGraphiquesAbsents();
    if (!absents.isEmpty())
        Echecs << QStringLiteral("!! IMAGE ABSENTE au démarrage : %1").arg(absents.join(QStringLiteral(", ")));
}

void TControleEcrans::Inspecter(const QString& AAdresse, const TSXCompositionAffichage& AComposition,
                                  TBaseXiOV* ABase)
{
    const TSXAffichage* affichage = AComposition.ObjetAffichage();
    if (!affichage)
        return;

    // The primary list: shown, with rows when the base holds what it lists.
    auto* primaire = dynamic_cast<QWidget*>(AComposition.ListePrimaire());
    if (primaire && !dynamic_cast<TCadreProvisoire*>(primaire)
        && !CadresSansListePrimaire.contains(affichage->ClassAffichage)) {
        const QString classe = affichage->ClassListePrimaire;
        const std::vector<TSXSkinListe*> listes = ListesMontrees(*primaire);
        if (!Montre(*primaire))
            Echecs << QStringLiteral("!! LISTE PRIMAIRE CACHÉE %1 : %2 (%3)").arg(AAdresse, classe, Taille(*primaire));
        else if (listes.empty() && AListe(*primaire))
            Echecs << QStringLiteral("!! LISTE PRIMAIRE CACHÉE %1 : %2, aucune de ses listes n'est montrée")
                          .arg(AAdresse, classe);
        else if (ABase)
            for (const TLignesAttendues& attendu : LignesAttendues()) {
                if (classe != QLatin1String(attendu.Classe))
                    continue;
                int32_t lignes = 0;
                for (const TSXSkinListe* liste : listes)
                    lignes = std::max(lignes, LignesDonnees(*liste));
                if (const uint32_t nombre = attendu.Nombre(*ABase); nombre > 0 && lignes == 0)
                    Echecs << QStringLiteral("!! LISTE PRIMAIRE VIDE %1 : %2 ne montre aucune ligne, la base en a %3")
                                  .arg(AAdresse, classe)
                                  .arg(nombre);
            }
    }

    // The eye of the lists that show one, on the primary list and the display frame alike.
    for (QWidget* ecran : {primaire, dynamic_cast<QWidget*>(AComposition.AffichageCourant())})
        if (ecran && Montre(*ecran) && !dynamic_cast<TCadreProvisoire*>(ecran)) {
            const QString classe = ecran == primaire ? affichage->ClassListePrimaire : affichage->ClassAffichage;
            if (ListesAvecOeil.contains(classe) && !MontreOeil(*ecran))
                Echecs << QStringLiteral("!! OEIL ABSENT %1 : %2 ne montre pas l'œil du filtrage des données")
                              .arg(AAdresse, classe);
        }

    // The counters under the lists of the primary list and of the frame show their whole text.
    auto* cadre = dynamic_cast<QWidget*>(AComposition.AffichageCourant());
    {
        QStringList coupes;
        for (QWidget* partie : {primaire, cadre})
            if (partie && Montre(*partie))
                coupes << CompteursCoupes(*partie);
        coupes.removeDuplicates();
        if (!coupes.isEmpty())
            Echecs << QStringLiteral("!! COMPTEUR COUPÉ %1 : %2").arg(AAdresse, coupes.join(QStringLiteral(", ")));
    }

    // The display frame (the list-only displays have none to show).
    if (cadre && !dynamic_cast<TCadreProvisoire*>(cadre) && affichage->ClassAffichage != QLatin1String("TFicheAffichageNulle")
        && !Montre(*cadre))
        Echecs << QStringLiteral("!! AFFICHAGE CACHÉ %1 : %2 (%3)").arg(AAdresse, affichage->ClassAffichage, Taille(*cadre));

    // What the client zone draws: no list titles a column with its internal name, no picture
    // is the placeholder of a missing one.
    if (QWidget* zone = AComposition.PanelZoneClientDyn(); zone && Montre(*zone)) {
        const test::TDessinEnregistre dessin = test::EnregistrerDessin(*zone);
        std::set<QString> internes;
        for (TSXSkinListe* liste : ListesMontrees(*zone)) {
            const TOzMStringList& l = *liste->Liste();
            for (int32_t n = 1; n <= l.TotalColCount(); ++n)
                if (const QString nom = l.NomColonne(n); EstNomCatalogue(nom) && dessin.Textes.contains(nom))
                    internes.insert(nom);
        }
        if (!internes.empty())
            Echecs << QStringLiteral("!! TITRE INTERNE %1 : %2")
                          .arg(AAdresse, QStringList(internes.begin(), internes.end()).join(QStringLiteral(", ")));
        if (const QStringList etroits = BoutonsImageEtroits(*zone); !etroits.isEmpty())
            Echecs << QStringLiteral("!! BOUTON IMAGE ÉTROIT %1 : %2").arg(AAdresse, etroits.join(QStringLiteral(", ")));
        const QStringList absents = PrendreGraphiquesAbsents();
        const auto provisoires = std::count(dessin.Images.begin(), dessin.Images.end(), QSize(2, 2));
        if (!absents.isEmpty())
            Echecs << QStringLiteral("!! IMAGE ABSENTE %1 : %2").arg(AAdresse, absents.join(QStringLiteral(", ")));
        else if (provisoires > 0)
            Echecs << QStringLiteral("!! IMAGE ABSENTE %1 : l'image provisoire est dessinée %2 fois")
                          .arg(AAdresse)
                          .arg(provisoires);
        return;
    }
    // The pictures asked while the display was built.
    if (const QStringList absents = PrendreGraphiquesAbsents(); !absents.isEmpty())
        Echecs << QStringLiteral("!! IMAGE ABSENTE %1 : %2").arg(AAdresse, absents.join(QStringLiteral(", ")));
}

} // namespace orv
