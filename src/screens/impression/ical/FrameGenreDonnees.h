#pragma once
// TFrameGenreDonnees: the choice of the kind of data an iCalendar export writes (teachers,
// promotions, rooms and, on a base managed by students, students), with the owner's handlers run
// before and after a change of kind. The manual and the automatic export dialogs both sit on it.
//
//   frame->Init([this] { AvantChangementGenre(); }, [this] { ApresChangementGenre(); }, gestionParEleves);
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QString>

#include <functional>
#include <vector>

class QLabel;

namespace orv {

class TSXbsSkinComboBox;

class TFrameGenreDonnees : public TSXSkinFrame
{
public:
    using TProcGenre = std::function<void()>;

    explicit TFrameGenreDonnees(QWidget* AParent = nullptr);
    ~TFrameGenreDonnees() override;

    // Stores the handlers, fills the list (students only with AGestionParEleves; a kind of
    // students then becomes teachers) and shows the current kind.
    void Init(TProcGenre AProcPreGenreDonnees, TProcGenre AProcPostGenreDonnees, bool AGestionParEleves);

    TypeGenreRessourceGrilleImp GenreDonnees() const { return FGenreDonnees; }
    // Shows the kind without running the handlers; a kind the list does not offer gives teachers.
    void SetGenreDonnees(TypeGenreRessourceGrilleImp AGenre);
    // The kinds of the list, in its order.
    const std::vector<TypeGenreRessourceGrilleImp>& GenresOfferts() const { return FGenres; }

    QLabel* LabelGenre = nullptr;
    TSXbsSkinComboBox* CBGenre = nullptr;

private:
    void ChoixGenre();

    TypeGenreRessourceGrilleImp FGenreDonnees = TypeGenreRessourceGrilleImp::ProfesseurImp;
    std::vector<TypeGenreRessourceGrilleImp> FGenres;
    TProcGenre FProcPreGenreDonnees;
    TProcGenre FProcPostGenreDonnees;
    bool FInitialisation = false;
};

// The key of the manual or automatic export's settings of a kind; teachers' for any other kind.
QString CleExportIcalDeGenre(TypeGenreRessourceGrilleImp AGenre, bool AAutomatique);
// The kind of a key of either export; teachers for any other key.
TypeGenreRessourceGrilleImp GenreDeCleExportIcal(const QString& ACle);

} // namespace orv
