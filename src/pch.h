// Precompiled Qt headers shared by the program's libraries; each takes what it links.
#pragma once
#include <QtCore>
#if __has_include(<QtGui>)
#include <QtGui>
#endif
#if __has_include(<QtWidgets>)
#include <QtWidgets>
#endif
