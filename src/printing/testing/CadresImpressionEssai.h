#pragma once
// For the tests of the print frames: a small open base with a program report over Durand's
// timetable on A4 portrait paper, the sketch the frames mirror their options on, and the
// frame under test shown in a host widget. The frame's and the sketch's classes are the test's.
//
//   TCadreEssai<TFrameImpGrillePage, TSXSkinImpressionPrevi> e;
//   e.Cadre->Init(e.Rapport(), &e.Previ, false, {}, TypeGenreRessourceGrille::RG_Professeur, {});

#include "platform/rtl/Possede.h"
#include "printing/moteur/Rapport.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"

#include <QSize>
#include <QWidget>

namespace orv::test {

template <class TCadre, class TPrevi>
struct TCadreEssai
{
    TBaseGrillesEssai Base;
    TRapportEmploiEssai Emploi{*Base.Base, TypeGenreRessourceGrilleImp::ProfesseurImp, {Base.Rang(Base.Durand)}};
    QWidget Hote;
    TPrevi Previ;
    TCadre* Cadre = nullptr;

    TCadreEssai()
    {
        Emploi.Rapport.SetTaillePapier(QSize(2100, 2970));
        Cadre = FairePossede<TCadre>(&Hote).release();
        Hote.resize(520, 480);
        Cadre->resize(520, 480);
        Previ.resize(200, 280);
    }
    TRapport& Rapport() { return Emploi.Rapport; }
};

} // namespace orv::test
