#pragma once
// TContenuFeuillesPresenceBase: what the attendance sheets print, read in the open base with the
// connected user's label settings: the students of a lesson's course over its weeks in order of
// name then first name, the heading "subject du day dates de start à end", the teachers, classes
// and rooms of the lesson's weeks, a student's name as the user shows students in lists, and the
// student's classes, TD and options that the course has too.
//
//   TContenuFeuillesPresenceBase contenu(base, *parametres);
//   imprimable.Init(seances);   // over contenu
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/absences/ContenuFeuillesPresence.h"

namespace orv {

class TBaseXiOV;
class TStrCours;
struct IParametresUtilisateurClient;

class TContenuFeuillesPresenceBase : public IContenuFeuillesPresence
{
public:
    // Both outlive this object.
    TContenuFeuillesPresenceBase(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres);
    ~TContenuFeuillesPresenceBase() override;

    std::vector<uint32_t> ElevesDeSeance(const TSeanceFeuillePresence& ASeance) const override;
    QString TitreSeance(const TSeanceFeuillePresence& ASeance) const override;
    QString RessourcesSeance(const TSeanceFeuillePresence& ASeance) const override;
    bool NomEleve(uint32_t ANumeroEleve, QString& ANom) const override;
    QString PromotionsEleve(uint32_t ANumeroEleve, const TSeanceFeuillePresence& ASeance) const override;

private:
    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
    Possede<TStrCours> FTextes;
};

} // namespace orv
