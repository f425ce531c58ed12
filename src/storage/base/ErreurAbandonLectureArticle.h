#pragma once
// The conversion error by which a reader drops a stored article without a word: the table
// reading skips it (IAbandonLectureArticle) and the reader reports the dropped articles itself,
// once, in the table's summary.

#include "core/serialisation/Erreur.h"
#include "data/base/NetXi.h"

namespace orv {

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle
{
public:
    ORV_META_CLASSE(TErreurAbandonLectureArticle, TErreur)
    using TErreur::TErreur;
    ORV_INTERFACES(TErreur, IAbandonLectureArticle)
};

} // namespace orv
