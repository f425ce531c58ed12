#pragma once
// The personalised subjects of a course: a class, TD or option may call a subject by a name of
// its own (its personal subject, in the resource–subject relation). The frame lists, for one
// course, the classes, TDs and options of the course whose personal subject differs from the
// course's subject, each with that personal subject; its caller embeds it in a dialog box and
// shows it only when it has lines.
//
//   TCadreDetailCoursMatierePerso cadre(boite);
//   bool aAfficher = false;
//   cadre.Initialiser(base, cours, aAfficher);   // false: every class uses the course's own subject
//
// Reads the base handed in and changes nothing; the course cursor is put back.
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "data/xi/XiType.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "timetable/visu/LibellesAffichage.h"

#include <cstdint>
#include <memory>

namespace orv {

class TBaseXiOV;
class TSXSkinListe;
class TCadreDetailCoursMatierePerso;

struct TypeDetailCoursMatierePerso
{
    uint32_t NoMatierePerso = 0;
    // The class, TD or option.
    uint32_t NoClasse = 0;
};

class TXiDetailCoursMatierePerso : public TXiC<TypeDetailCoursMatierePerso>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiDetailCoursMatierePerso, TXiC<TypeDetailCoursMatierePerso>,
                           "TXiDetailCoursMatierePerso")
    TXiDetailCoursMatierePerso();

    // Unique: at most one line per class.
    TIndexComparaison<TypeDetailCoursMatierePerso>* FIndexParNoClasse;
};

// A column of the frame's list: "ColDiplome" shows the class, TD or option as the user labels
// classes in lists, any other name its personal subject as the user labels subjects; titles
// bold. Never editable.
class TInfoColonneDetailCoursMatierePerso : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneDetailCoursMatierePerso(TCadreDetailCoursMatierePerso& ACadre, const QString& AHintCelluleTitre,
                                        int32_t ALargeur, const QString& ANom);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    TCadreDetailCoursMatierePerso& FCadre;
};

class TCadreDetailCoursMatierePerso : public TSXSkinFrame
{
public:
    static constexpr int32_t LargeurColonne = 150;
    static constexpr int32_t HauteurLigne = 19;
    // 0x00BBGGRR.
    static constexpr int32_t CouleurListe = 6737097;

    explicit TCadreDetailCoursMatierePerso(QWidget* AOwner = nullptr);
    ~TCadreDetailCoursMatierePerso() override;

    // Fills the frame for the course; AAAfficher tells whether there is a line to show. A course
    // that does not exist leaves the frame empty. With lines, a dialog box holding the frame
    // takes the list's size as its client size. ABase outlives the frame's lines.
    void Initialiser(TBaseXiOV& ABase, uint32_t ANumeroCours, bool& AAAfficher);

    // How resources are labelled: the connected user's settings of the base the frame is
    // initialised over (the defaults while it has none).
    TypeLibellesAffichage Libelles;

    TSXSkinListe* FListe = nullptr;
    TXiDetailCoursMatierePerso* Lignes() const { return FLignes.get(); }
    // The text of the named column on the row of rank ARang (from 1) in class order.
    QString TexteCellule(const QString& ANomColonne, uint32_t ARang);
    // The text of the named column for the current line.
    QString TexteColonneCourante(const QString& ANomColonne) const;

    void FListeSurAcceder(int32_t ARow);

private:
    TBaseXiOV* FBase = nullptr;
    Possede<TXiDetailCoursMatierePerso> FLignes;
};

// The course has a class, TD or option whose personal subject differs from its subject.
bool CoursAvecMatierePerso(TBaseXiOV& ABase, uint32_t ANumeroCours);

// Shows the personalised subjects of the course in a dialog box when it has some; answers
// whether the box was shown.
bool AfficherMatieresPersoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, QWidget* AParent = nullptr);

} // namespace orv
