/*
 * Paints a block of an absence grid in layers: the covered cells first, then the check of the
 * call, then the subject's name over both. The check and the name are worked out from the base at
 * each painting, through the course context that the grid's model may offer. Without that context
 * or its base, only the cells are painted.
 */
#include "grid/blocs/SXBlocAbsence.h"

#include "grid/cours/ContexteGrilleCours.h"

#include "business/relations/RelationRessourceMatiereRegles.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "timetable/base/BaseXiOV.h"

#include <QPainter>

namespace orv {

namespace {
// Null when the grid's model is not a course model, so callers must test it. The pointer leads
// into the model and is not owned.
const IContexteGrilleCours* ContexteCours(const TSXGrille* AGrille)
{
    return dynamic_cast<const IContexteGrilleCours*>(&AGrille->InfoGrille());
}
} // namespace

bool TSXBlocAbsence::AvecCocheAppel() const
{
    const IContexteGrilleCours* c = ContexteCours(GrilleParente());
    if (c == nullptr || !c->EstAffichageAbsences() || c->XiB() == nullptr)
        return false;
    // Only the first week counts: for weeks 1 to 10, a call made in week 3 alone gives no check.
    // Week 0 stands for no week, and article 0 for no call.
    const uint32_t semaine = GetDomaine().PremiereSemaine();
    return semaine != 0 && c->XiB()->XiAppel()->NumeroArticleDeCoursEtSemaine(InfoBloc()->InfoCours->NumeroRef, semaine) != 0;
}

QString TSXBlocAbsence::Libelle() const
{
    const IContexteGrilleCours* c = ContexteCours(GrilleParente());
    if (c == nullptr || c->XiB() == nullptr)
        return {};
    TBaseXiOV& b = *c->XiB();
    const uint32_t cours = InfoBloc()->InfoCours->NumeroRef;
    uint32_t matiere = 0;
    // A resource may follow the course under a subject of its own, so the course's subject serves
    // only when the block has no resource.
    const TypeRessourceEx r = GetRessource();
    if (!r.EstInvalide())
        matiere = TRelationRessourceMatiere::NumeroMatiereOuMatierePerso(b, r.Genre == TypeGenreRessourceEx::EleveEx,
                                                                         r.Numero,
                                                                        GetDomaine(), cours);
    else {
        TypeCours contenu;
        if (b.XiCours()->TryGet(cours, contenu))
            matiere = contenu.NumeroMatiere;
    }
    TypeMatiere m;
    return matiere != 0 && b.XiMatiere()->TryGet(matiere, m) ? m.Libelle : QString();
}

void TSXBlocAbsence::PeindreContenu(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur)
{
    APainter.save();
    PeindreCellulesCouvertes(APainter, AoRect);
    TSXGrille* g = GrilleParente();
    const QRect ecran = g->oEcran(AoRect);
    if (AvecCocheAppel()) {
        const QImage& coche = DonnerImageDepuisCache(QStringLiteral("CocheVerte"));
        // QRect::right() is the last pixel inside, hence the + 1. With a right of 99 and an image
        // 16 wide, x is 82 and two pixels stay free at the edge.
        if (!coche.isNull())
            APainter.drawImage(QPoint(ecran.right() + 1 - coche.width() - 2, ecran.top()), coche);
    }
    QFont police(QStringLiteral("Arial"));
    TypeOptionsGrillePaint options;
    g->Options().Paint(options);
    police.setPointSize(options.TAILLE_POLICE_BLOC + 1);
    police.setBold(true);
    APainter.setFont(police);
    APainter.setPen(QColorDeCouleur(CouleurTexteSurFond(int32_t(ACouleur))));
    g->oTextRect(APainter, AoRect, Libelle(), false, 2, Qt::AlignTop, Qt::AlignLeft);
    APainter.restore();
}

} // namespace orv
