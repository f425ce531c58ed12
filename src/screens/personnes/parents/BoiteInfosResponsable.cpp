/*
 * Builds one candidate's box from a stored parent and lays it out in one or two columns. The
 * constructor reads all that is shown and decides which labels are visible; Disposer then places
 * the visible ones only, so it can run again for another width without reading anything. The box
 * starts hidden and neither step shows it.
 */
#include "screens/personnes/parents/BoiteInfosResponsable.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/TextesParents.h"
#include "timetable/tables/Responsable.h"

#include <QFont>
#include <QLabel>

#include <algorithm>

namespace orv {

namespace {

constexpr int KHauteurRangBoite = 20;

QLabel* LabelBoite(QWidget* AParent, const char* ANom)
{
    QLabel* l = CreerLabelIdentite(AParent, ANom);
    l->setFont(QFont(QStringLiteral("Arial"), 8));
    // A label starts hidden and takes a row in Disposer only once the constructor has made it
    // visible.
    l->hide();
    return l;
}

} // namespace

TBoiteInfosResponsable::TBoiteInfosResponsable(QWidget* AParent, IMondeParents& AMonde, uint32_t AResponsable,
                                               int ANumeroBoite)
    : TSXCustomSkinPanel(AParent), FResponsable(AResponsable), FNumeroBoite(ANumeroBoite)
{
    setObjectName(QStringLiteral("BoiteInfosResponsable%1").arg(ANumeroBoite));
    hide();
    TypeResponsable r;
    (void)AMonde.LireResponsable(AResponsable, r);
    RadioBouton = ControleNomme<TSXSkinRadioButton>(this, "RadioBouton");
    QFont gras(QStringLiteral("Arial"), 9);
    gras.setBold(true);
    RadioBouton->setFont(gras);
    const QString civilite = AMonde.TexteCivilite(r.NumeroCivilite);
    // The inner trim drops the space left by an empty civility or empty first names, the outer one
    // the space left by an empty name: no civility, first names "A" and name "B" give "A B".
    RadioBouton->SetCaption(((civilite + u' ' + r.Prenoms).trimmed() + u' ' + r.Nom).trimmed());

    LabelAdresse1 = LabelBoite(this, "LabelAdresse1");
    LabelAdresse1->setText(r.Adresse.Adresse1);
    LabelAdresse1->setVisible(!r.Adresse.Adresse1.isEmpty());
    LabelAdresse2 = LabelBoite(this, "LabelAdresse2");
    LabelAdresse2->setText(r.Adresse.Adresse2);
    LabelAdresse2->setVisible(!r.Adresse.Adresse2.isEmpty());
    LabelVille = LabelBoite(this, "LabelVille");
    LabelVille->setText(r.Adresse.CodePostal + u' ' + AMonde.LibelleLieu(r.Adresse.Ville));
    LabelVille->show();

    FEleves = AMonde.ElevesDeResponsable(AResponsable);
    // Sorted by number, so the two students named below are those with the smallest numbers.
    std::sort(FEleves.begin(), FEleves.end());
    LabelTitreEleves = LabelBoite(this, "LabelTitreEleves");
    LabelTitreEleves->setText(QStringLiteral("   ") + parents::MsgEtudiantsAssocies() + u' ');
    LabelTitreEleves->setVisible(!FEleves.empty());
    LabelEleve1 = LabelBoite(this, "LabelEleve1");
    LabelEleve2 = LabelBoite(this, "LabelEleve2");
    QLabel* eleves[2] = {LabelEleve1, LabelEleve2};
    for (size_t i = 0; i < 2 && i < FEleves.size(); ++i) {
        eleves[i]->setText(QStringLiteral("   -") + AMonde.NomEleve(FEleves[i]));
        eleves[i]->show();
    }
    LabelEleve3 = LabelBoite(this, "LabelEleve3");
    LabelEleve3->setText(QStringLiteral("   - ..."));
    LabelEleve3->setVisible(FEleves.size() > 2);
}

int TBoiteInfosResponsable::Disposer(int ALargeur, int AY)
{
    // isVisibleTo: the box itself is still hidden while it is laid out.
    auto visible = [this](QWidget* AControle) { return AControle->isVisibleTo(this); };
    // With students each column gets half the width less 4: for a width of 300, both are 148 wide
    // and the right one starts at 150.
    const int colonne = FEleves.empty() ? ALargeur - 4 : (ALargeur - 4) / 2;
    int gauche = 0;
    RadioBouton->setGeometry(2, 2, colonne, KHauteurRangBoite);
    ++gauche;
    for (QLabel* l : {LabelAdresse1, LabelAdresse2, LabelVille})
        if (visible(l)) {
            l->setGeometry(17, 2 + gauche * KHauteurRangBoite, colonne, KHauteurRangBoite);
            ++gauche;
        }
    int droite = 0;
    if (visible(LabelTitreEleves)) {
        LabelTitreEleves->setGeometry(colonne + 2, 2, colonne, KHauteurRangBoite);
        ++droite;
    }
    // The first student goes one row below the title, which is visible whenever there is a
    // student.
    int y = 2 + KHauteurRangBoite;
    for (QLabel* l : {LabelEleve1, LabelEleve2, LabelEleve3})
        if (visible(l)) {
            l->setGeometry(colonne + 2, y, colonne, KHauteurRangBoite);
            y += KHauteurRangBoite;
            ++droite;
        }
    // The town row always counts, so the left column has at least two rows. One address line and
    // one student give 3 rows against 2, hence 20 * 3 + 4 = 64 pixels.
    const int hauteur = KHauteurRangBoite * std::max(gauche, droite) + 4;
    setGeometry(0, AY, ALargeur, hauteur);
    return hauteur;
}

} // namespace orv
