/*
 * Opens the print preview on a report of two teachers' timetables from the current base, checks
 * the window while it is up and returns the findings. The call that shows the preview does not
 * come back until the window closes, so SurveillerModale receives two functions, one that inspects
 * and closes the window and one that opens it. Both fill the same result by reference, and the
 * conclusions on opening, page count and output are drawn after they are done.
 */
#include "EtapeApercu.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/apercu/FicheApercuImp.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/apercu/MiniaturesApercu.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/options/OptionsRapport.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QApplication>
#include <QScrollArea>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

constexpr int KAttenteApercuMs = 20000;
const QString KEtape = QStringLiteral("Aperçu");

// The printed ranks of the first two teachers the lists show (their own line in the relations).
std::vector<uint32_t> DeuxEnseignants(TBaseXiOV& ABase)
{
    std::vector<uint32_t> rangs;
    TXiRelationRessources& relations = *ABase.XiRelationRessources();
    for (const uint32_t n : relations.NumerosArticles()) {
        TypeRelationRessources rel;
        TypeRessource prof;
        if (relations.TryGet(n, rel) && rel.NumeroRessource1 == rel.NumeroRessource2 &&
            ABase.XiRessource()->TryGet(rel.NumeroRessource1, prof) && prof.Genre == TypeGenreRessource::Professeur)
            rangs.push_back(RangDeRelation(ABase, n));
    }
    // Sorted before the cut, so ranks 7, 3, 5 leave 3 and 5. The minimum keeps resize from padding
    // a short list: a single teacher of rank 3 would become 3 and 0, and the caller's test for
    // fewer than two would no longer see it.
    std::sort(rangs.begin(), rangs.end());
    rangs.resize(std::min<size_t>(rangs.size(), 2));
    return rangs;
}

} // namespace

TBilanApercu VisiterApercu(const QString& ADossierPhoto)
{
    TBilanApercu bilan;
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base) {
        bilan.Echecs << QStringLiteral("Aperçu : aucune base ouverte");
        return bilan;
    }
    const std::vector<uint32_t> rangs = DeuxEnseignants(*base);
    if (rangs.size() < 2) {
        bilan.Echecs << QStringLiteral("Aperçu : les listes de la base ne montrent pas deux enseignants");
        return bilan;
    }
    test::TRapportEmploiEssai e(*base, TypeGenreRessourceGrilleImp::ProfesseurImp, rangs);
    e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
    e.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    test::TImprimantesEssai imprimantes;
    TCibleRapportEcran ecran(e.Rapport, imprimantes);
    e.Rapport.SetCibleRapport(&ecran, TypeCibleRapport::impCibleImprimante);
    bool lance = false;
    SurveillerModale(KAttenteApercuMs, [&] {
        // Answers false as long as the preview is not found, and true only after the checks and
        // the press on Fermer.
        auto* f = FenetreMontree<TFicheApercuImp>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->Miniatures, "les miniatures"}, {f->Defilement->viewport(), "la page"},  {f->EditPage, "le champ de la page"},
                       {f->EditZoom, "le champ du zoom"}, {f->BtnImprimer, "le bouton Imprimer"}, {f->BtnFermer, "le bouton Fermer"}},
                      bilan.Echecs);
        bilan.Pages = f->NombrePages();
        if (f->Miniatures->NombreDessins() == 0)
            bilan.Echecs << QStringLiteral("Aperçu : aucune miniature dessinée");
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheApercuImp.png"), KEtape, bilan.Echecs);
        f->DernierePage();
        // Pages count from 1 here: with two pages, the current page must be 2 after DernierePage.
        if (f->PageCourante() != bilan.Pages)
            bilan.Echecs << QStringLiteral("Aperçu : la dernière page n'est pas montrée");
        // Comes last because the checks and the photo need the window open. Leaving by Fermer must
        // also keep "lance" false, which is tested at the end.
        f->BtnFermer->ButtonClick();
        return true;
    }, [&] {
        // An exception becomes one more failure in the result, so what was already noted is still
        // returned.
        try {
            lance = AfficherApercuRapport(e.Rapport, QApplication::activeWindow());
        } catch (const std::exception& ex) {
            bilan.Echecs << QStringLiteral("!! EXCEPTION APERÇU : %1").arg(QString::fromUtf8(ex.what()));
        }
    });
    // The page count is judged only if the window was seen, since it is read from that window.
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Aperçu : la fenêtre d'aperçu ne s'est pas ouverte");
    else if (bilan.Pages < 2)
        bilan.Echecs << QStringLiteral("Aperçu : %1 page(s) pour deux enseignants").arg(bilan.Pages);
    if (lance)
        bilan.Echecs << QStringLiteral("Aperçu : « Fermer » a lancé la sortie");
    return bilan;
}

} // namespace orv
