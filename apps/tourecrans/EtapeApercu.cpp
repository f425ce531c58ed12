#include "EtapeApercu.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "domain/ressources/Ressource.h"
#include "printing/apercu/FicheApercuImp.h"
#include "printing/apercu/LancerApercu.h"
#include "printing/apercu/MiniaturesApercu.h"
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
#include <QDir>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

constexpr int KPeriodeAttenteApercuMs = 20;
constexpr int KAttenteApercuMs = 20000;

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
    std::sort(rangs.begin(), rangs.end());
    rangs.resize(std::min<size_t>(rangs.size(), 2));
    return rangs;
}

TFicheApercuImp* ApercuMontre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheApercuImp*>(w); f && f->isVisible())
            return f;
    return nullptr;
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
    // The window is modal: it is read and closed from a timer while its loop runs.
    QTimer attente;
    attente.setInterval(KPeriodeAttenteApercuMs);
    int tours = 0;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        TFicheApercuImp* f = ApercuMontre();
        if (!f) {
            if (++tours * KPeriodeAttenteApercuMs > KAttenteApercuMs)
                attente.stop();
            return;
        }
        attente.stop();
        bilan.Montree = true;
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        bilan.Pages = f->NombrePages();
        const std::pair<QWidget*, const char*> visibles[] = {
            {f->Miniatures, "les miniatures"}, {f->Defilement->viewport(), "la page"},  {f->EditPage, "le champ de la page"},
            {f->EditZoom, "le champ du zoom"}, {f->BtnImprimer, "le bouton Imprimer"}, {f->BtnFermer, "le bouton Fermer"},
        };
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Aperçu : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        if (f->Miniatures->NombreDessins() == 0)
            bilan.Echecs << QStringLiteral("Aperçu : aucune miniature dessinée");
        if (!ADossierPhoto.isEmpty()) {
            bilan.Photo = QDir(ADossierPhoto).filePath(QStringLiteral("MODALE_TFicheApercuImp.png"));
            if (!f->grab().save(bilan.Photo))
                bilan.Echecs << QStringLiteral("Aperçu : photo impossible dans %1").arg(bilan.Photo);
        }
        f->DernierePage();
        if (f->PageCourante() != bilan.Pages)
            bilan.Echecs << QStringLiteral("Aperçu : la dernière page n'est pas montrée");
        f->BtnFermer->ButtonClick();
    });
    attente.start();
    bool lance = false;
    try {
        lance = AfficherApercuRapport(e.Rapport, QApplication::activeWindow());
    } catch (const std::exception& ex) {
        bilan.Echecs << QStringLiteral("!! EXCEPTION APERÇU : %1").arg(QString::fromUtf8(ex.what()));
    }
    attente.stop();
    QApplication::processEvents();
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Aperçu : la fenêtre d'aperçu ne s'est pas ouverte");
    else if (bilan.Pages < 2)
        bilan.Echecs << QStringLiteral("Aperçu : %1 page(s) pour deux enseignants").arg(bilan.Pages);
    if (lance)
        bilan.Echecs << QStringLiteral("Aperçu : « Fermer » a lancé la sortie");
    return bilan;
}

} // namespace orv
