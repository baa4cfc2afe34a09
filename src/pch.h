// Precompiled Qt headers, made once (target tessaly_pch) and shared by the libraries and tests.
#pragma once
#include <QtCore>
#if __has_include(<QtGui>)
#include <QtGui>
#endif
#if __has_include(<QtWidgets>)
#include <QtWidgets>
#endif
