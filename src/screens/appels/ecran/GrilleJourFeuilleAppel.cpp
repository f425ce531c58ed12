/*
 * Paints one day of a resource's courses as blocks and turns clicks into a selection. Afficher
 * copies the course list from the model into FCours, which painting, clicks and selection then
 * share, so a change in that list shows only after another call to Afficher. RectangleDuCours
 * serves both drawing and clicks, which keeps the two in step. Selectionner is what reports to the
 * outside, through SurSelection.
 */
#include "screens/appels/ecran/GrilleJourFeuilleAppel.h"

#include "controls/images/GraphiqueRessource.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/appels/tables/ModeleFeuilleAppel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/LibellesAffichage.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

TGrilleJourFeuilleAppel::TGrilleJourFeuilleAppel(TModeleFeuilleAppel& AModele, QWidget* AParent)
    : QWidget(AParent), FModele(AModele)
{
    setObjectName(QStringLiteral("GrilleJourFeuilleAppel"));
}

void TGrilleJourFeuilleAppel::Afficher(uint32_t ARessource)
{
    FRessource = ARessource;
    FCours = FModele.CoursDuJour(ARessource);
    // The selection survives a refresh while its course is still listed, and falls to 0 otherwise.
    // SurSelection is not called here: a caller that depends on the selection has to read
    // CoursSelectionne afterwards.
    if (std::find(FCours.begin(), FCours.end(), FSelection) == FCours.end())
        FSelection = 0;
    update();
}

void TGrilleJourFeuilleAppel::Selectionner(uint32_t ACours)
{
    // Asking for a course that is not in the list clears the selection, and the callback then
    // receives 0, not the number asked for.
    if (ACours != 0 && std::find(FCours.begin(), FCours.end(), ACours) == FCours.end())
        ACours = 0;
    FSelection = ACours;
    update();
    // Called last, so that the callback finds FSelection already up to date. It is called even
    // when the selection has not changed.
    if (SurSelection)
        SurSelection(ACours);
}

double TGrilleJourFeuilleAppel::HauteurPlace() const
{
    // A count of 0 is raised to 1, as the height is divided by it.
    const uint32_t places = std::max<uint32_t>(FModele.Monde().Base.ParametresTemps()->PlacesParJour(), 1);
    return double(height()) / double(places);
}

QRect TGrilleJourFeuilleAppel::RectangleDuCours(uint32_t ACours) const
{
    if (std::find(FCours.begin(), FCours.end(), ACours) == FCours.end())
        return {};
    const TypeCours c = FModele.Monde().Base.XiCours()->Get(ACours);
    const double h = HauteurPlace();
    const int32_t haut = int32_t((c.Place - FModele.PremierePlaceDuJour()) * h);
    // With 20 places in a height of 600, a place is 30 high: a course of 4 places starting 2
    // places into the day has its top at 61 and a height of 118. The lower bounds keep the size
    // from going negative in a tiny widget.
    return QRect(2, haut + 1, std::max(0, width() - 4), std::max(1, int32_t(c.Duree * h) - 2));
}

void TGrilleJourFeuilleAppel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));
    if (FRessource == 0) {
        p.setPen(Qt::darkGray);
        p.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                   TxtOuDefaut(u"EcrFeuilleAppelSelectionnez",
                               QStringLiteral("Sélectionnez un enseignant ou une promotion puis un de ses cours pour "
                                              "afficher la feuille d'appel")));
        return;
    }
    TBaseXiOV& base = FModele.Monde().Base;
    const TypeLibellesAffichage& libelles = FModele.Monde().Parametres.LibellesAffichage();
    const TypeParametresAffichage champs =
        LireChampsLibelleAffichage(libelles, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Grille);
    const QImage coche = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    // Ticks are looked up for the first week of the model's period only.
    const uint32_t semaine = FModele.Domaine().PremiereSemaine();
    for (uint32_t c : FCours) {
        const QRect r = RectangleDuCours(c);
        const TypeCours cours = base.XiCours()->Get(c);
        TColor couleur = 0;
        const QString matiere =
            base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(cours.NumeroMatiere, champs, couleur, QStringLiteral(" "));
        p.fillRect(r, c == FSelection ? QColor(0x33, 0x66, 0xCC) : QColor(0xFF, 0xFF, 0xFF));
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(c == FSelection ? Qt::white : Qt::black);
        p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, matiere);
        // The call of the course recorded for the week: a green tick at the top right corner.
        if (base.XiAppel()->NumeroArticleDeCoursEtSemaine(c, semaine) != 0 && coche.width() > 2)
            p.drawImage(r.right() - 2 - coche.width(), r.top() + 2, coche);
    }
}

void TGrilleJourFeuilleAppel::mousePressEvent(QMouseEvent* AEvent)
{
    if (AEvent->button() != Qt::LeftButton)
        return;
    for (uint32_t c : FCours)
        if (RectangleDuCours(c).contains(AEvent->position().toPoint())) {
            Selectionner(c);
            return;
        }
    // Reached when no block holds the point.
    Selectionner(0);
}

} // namespace orv
