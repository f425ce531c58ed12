#pragma once
// The six families of merge fields of the timetable data: generic (date, school year,
// establishment), teachers, students, parents, absences, and identifiers with passwords. Tag
// names and captions are texts of the language file; a field yields an empty text, never an
// error, when its person, context or article is missing.

#include "mail/rubriques/Rubriques.h"

namespace orv {

class TRubriquesMessageOV;

// A field of one of the families: which one it is (the part of its tag key between
// "RubriqueCourrierOV_Balise" and the family's suffix, or the fixed name of a few).
class TRubriqueItemOV : public TRubriqueItem
{
public:
    TRubriqueItemOV(TRubriques* ARubriques, const QString& ASousMenu, const QString& ALibelle, const QString& ABalise,
                    const QString& ACode, EnumTypeBalise AType = EnumTypeBalise::TB_SimpleTexte);
    const QString& Code() const { return FCode; }

protected:
    EnumTypeBalise TypeBaliseInitial() const override { return FType; }
    bool MenuFinInitial() const override { return FType == EnumTypeBalise::TB_EnveloppeFenetre; }
    const TRubriquesMessageOV& Catalogue() const;

private:
    QString FCode;
    EnumTypeBalise FType;
};

class TRubriqueItemGenerique : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};
class TRubriqueItemEnseignants : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};
class TRubriqueItemEtudiants : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};
class TRubriqueItemParents : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};
class TRubriqueItemAbsences : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};
class TRubriqueItemMdP : public TRubriqueItemOV
{
public:
    using TRubriqueItemOV::TRubriqueItemOV;
    QString GetValeur() const override;
};

class TRubriquesGeneriques : public TRubriques
{
public:
    explicit TRubriquesGeneriques(TRubriquesCourrier* ACatalogue);
};
class TRubriquesEnseignants : public TRubriques
{
public:
    explicit TRubriquesEnseignants(TRubriquesCourrier* ACatalogue);
    TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const override;
};
class TRubriquesEtudiants : public TRubriques
{
public:
    explicit TRubriquesEtudiants(TRubriquesCourrier* ACatalogue);
    TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const override;
};
class TRubriquesParents : public TRubriques
{
public:
    explicit TRubriquesParents(TRubriquesCourrier* ACatalogue);
    TInfosEnveloppeAdresse GetInfosEnveloppeAdresse() const override;
};
class TRubriquesAbsences : public TRubriques
{
public:
    explicit TRubriquesAbsences(TRubriquesCourrier* ACatalogue);
};
// Only for GIM_Enseignant or GIM_Etudiant; nothing for another kind.
class TRubriquesMotDePasse : public TRubriques
{
public:
    TRubriquesMotDePasse(TRubriquesCourrier* ACatalogue, TypeGenreIndividuMessage AGenre);
};

} // namespace orv
